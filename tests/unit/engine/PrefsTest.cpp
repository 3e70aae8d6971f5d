/*
 * Checks the key and value store that saves to one JSON file in a folder. Most tests change a
 * store, flush it, and then open a second store on the same folder, so what they read must have
 * come from disk. Others spoil the file or the folder first and look at the files left behind, the
 * captured log and the result of the flush. Several stores may share a folder, which is why a save
 * merges its own changes into the file instead of replacing it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace {

using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    // Moves the shared store off the temporary folder before the fixture's members, and the folder
    // with them, are destroyed.
    void TearDown() override { Prefs::OpenInMemory(); }

    std::filesystem::path File() const { return folder.Path() / "prefs.json"; }

    // Writes raw bytes past the store, so a test can plant content the store would not write
    // itself. The assertion ends just this helper, not the calling test.
    void WriteFile(const std::string& text) const {
        std::FILE* file = std::fopen(File().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    // Returns the bare names of the folder's entries, sorted by the set, so leftover files show up
    // in a plain comparison.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
};

TEST_F(PrefsTest, ValuesSurviveAFlushAndAReload) {
    Prefs prefs(folder.Path());
    prefs.SetString("Name", "Торвальд");
    prefs.SetString("Empty", "");
    prefs.SetString("Gone", "x");
    prefs.SetString("Name", "Thorvald \"the\" \\ Bold\n");
    prefs.DeleteKey("Gone");
    prefs.Flush();

    Prefs reloaded(folder.Path());
    EXPECT_EQ(reloaded.GetString("Name"), "Thorvald \"the\" \\ Bold\n");
    EXPECT_EQ(reloaded.GetString("Empty"), "");
    EXPECT_TRUE(reloaded.HasKey("Empty"));
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    // An absent key gives no value, which keeps it apart from a key that holds an empty string.
    EXPECT_EQ(reloaded.GetString("Gone"), std::nullopt);
    // Compares parsed JSON, so the layout of the file may change but its content, an object of
    // texts, may not.
    EXPECT_EQ(engine::ParseJson(*engine::ReadFileText(File())),
              engine::Json({{"Empty", ""}, {"Name", "Thorvald \"the\" \\ Bold\n"}}));
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFileThatASaveReReads) {
    Prefs earlier(folder.Path());
    earlier.SetString("Profile", "saved");
    earlier.SetString("Notices", "[]");
    earlier.Flush();

    Prefs prefs(folder.Path());
    // The keys come from an earlier save, and a flush reads the file again. The deletion must
    // therefore be applied to that content too, or the old keys would return. The file stays, as
    // an empty object.
    prefs.DeleteAll();
    prefs.Flush();
    EXPECT_FALSE(Prefs(folder.Path()).HasKey("Profile"));
    EXPECT_EQ(engine::ParseJson(*engine::ReadFileText(File())), engine::Json::object());
}

TEST_F(PrefsTest, FlushLeavesOnlyThePrefsFile) {
    Prefs prefs(folder.Path());
    prefs.Flush();
    prefs.SetString("Key", "1");
    prefs.Flush();
    prefs.SetString("Key", "2");
    prefs.Flush();
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
    EXPECT_EQ(Prefs(folder.Path()).GetString("Key"), "2");
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Unreadable covers more than broken JSON: an empty file, a top level that is not an object,
    // and values that are not texts are refused as well.
    const std::string contents[] = {"{\"Key\": \"1\"", "", "[\"Key\"]", "{\"Key\": 1}", "{\"Key\": null}", "\"text\""};
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        log.Lines.clear();
        // Each case gets an empty folder, so the moved copy is the one file expected in it.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteFile(content);

        Prefs prefs(folder.Path());
        EXPECT_FALSE(prefs.HasKey("Key"));
        auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(std::regex_match(*names.begin(), std::regex(R"(prefs\.json\.unreadable-\d{8}-\d{6})")))
            << *names.begin();
        EXPECT_EQ(engine::ReadFileText(folder.Path() / *names.begin()), content);
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_TRUE(log.Lines[0].starts_with("Warning: The preferences file was unreadable")) << log.Lines[0];

        // The fresh store saves normally and leaves the kept copy alone.
        prefs.SetString("Key", "new");
        prefs.Flush();
        EXPECT_EQ(Prefs(folder.Path()).GetString("Key"), "new");
        // Saving under the normal name must not touch the copy, which still holds the original
        // bytes.
        EXPECT_EQ(engine::ReadFileText(folder.Path() / *names.begin()), content);
    }
}

TEST_F(PrefsTest, MovedAsideCopiesAreNeverOverwritten) {
    // Loads within the same second get the same date in their name: each must get a name of its own.
    for (int i = 0; i < 3; ++i) {
        // Opening the store moves this file aside, so the next round writes a new one under the
        // normal name.
        WriteFile("broken " + std::to_string(i));
        Prefs prefs(folder.Path());
    }
    std::set<std::string> contents;
    for (const auto& name : Names()) {
        // A number after the date and time tells apart copies made within the same second.
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(prefs\.json\.unreadable-\d{8}-\d{6}(-\d+)?)"))) << name;
        contents.insert(*engine::ReadFileText(folder.Path() / name));
    }
    // Comparing contents shows that all three copies survive; an overwritten one would be missing
    // from the set.
    EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(PrefsTest, OpenCreatesAnAbsentFolder) {
    auto nested = folder.Path() / "a" / "b";
    Prefs::Open(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    Prefs::Current().SetString("Key", "value");
    Prefs::Current().Flush();
    EXPECT_EQ(Prefs(nested).GetString("Key"), "value");
}

TEST_F(PrefsTest, CurrentIsOneStoreThatOpenReloadsInPlace) {
    auto& before = Prefs::Current();
    Prefs::Open(folder.Path());
    // Opening another folder reloads the same object, so references that callers already hold stay
    // valid.
    EXPECT_EQ(&Prefs::Current(), &before);
    Prefs::Current().SetString("Key", "value");
    Prefs::Current().Flush();

    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::Current().HasKey("Key"));
    Prefs::Current().SetString("Other", "x");
    // Flushing the store in memory must not write to the folder that was open before.
    Prefs::Current().Flush();
    EXPECT_EQ(Prefs(folder.Path()).GetString("Other"), std::nullopt);

    Prefs::Open(folder.Path());
    EXPECT_EQ(Prefs::Current().GetString("Key"), "value");
}

TEST_F(PrefsTest, FailedFlushLogsAnErrorAndLeavesNoTemporaryFile) {
    Prefs prefs(folder.Path());
    // A folder in the file's place cannot be renamed over, whoever runs the test.
    std::filesystem::create_directories(File() / "inside");
    prefs.SetString("Key", "value");
    EXPECT_FALSE(prefs.Flush());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Lines[0].starts_with("Error: Preferences not saved to ")) << log.Lines[0];
    // The one name left is the folder standing in the file's place, so no temporary file remains.
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
    EXPECT_TRUE(std::filesystem::is_directory(File() / "inside"));
}

TEST_F(PrefsTest, FailedFlushKeepsTheOldFile) {
    Prefs prefs(folder.Path());
    prefs.SetString("Key", "old");
    prefs.Flush();
    // Without write permission no new file can be created in the folder, so the save fails before
    // it reaches the old file.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permissions do not stop a privileged user, so the real access is asked for and the test is
    // skipped in that case.
    bool writable = ::access(folder.Path().c_str(), W_OK) == 0;
    if (!writable) {
        prefs.SetString("Key", "new");
        prefs.Flush();
    }
    // Restored before the skip and the assertions, either of which may leave the test early, so
    // that the folder can be cleaned up.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    if (writable) GTEST_SKIP() << "a privileged user can write to a read-only folder";
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Lines[0].starts_with("Error: Preferences not saved")) << log.Lines[0];
    EXPECT_EQ(Prefs(folder.Path()).GetString("Key"), "old");
}

TEST_F(PrefsTest, TwoStoresOnOneFolderKeepEachOthersKeysAndTheLaterSaveOfAKeyBothChanged) {
    Prefs game(folder.Path());
    game.SetString("Shared", "old");
    game.SetString("Doomed", "x");
    ASSERT_TRUE(game.Flush());
    // Opened after the first save, so both stores start with the same two keys.
    Prefs tool(folder.Path());
    game.SetString("Game", "1");
    tool.SetString("Tool", "2");
    game.SetString("Shared", "game");
    tool.SetString("Shared", "tool");
    tool.DeleteKey("Doomed");
    // The game saves first and the tool second. The tool's save keeps the Game key it never
    // loaded, wins on Shared because it comes later, and removes Doomed.
    ASSERT_TRUE(game.Flush());
    ASSERT_TRUE(tool.Flush());
    EXPECT_EQ(engine::ParseJson(*engine::ReadFileText(File())),
              engine::Json({{"Game", "1"}, {"Shared", "tool"}, {"Tool", "2"}}));
    // A save applies only what its store changed: the game's next save keeps the tool's keys.
    game.SetString("Shared", "again");
    ASSERT_TRUE(game.Flush());
    EXPECT_EQ(Prefs(folder.Path()).GetString("Tool"), "2");
    EXPECT_EQ(Prefs(folder.Path()).GetString("Shared"), "again");
    // The game loaded Doomed but did not change it after its first save, so its last save does not
    // bring the key back.
    EXPECT_FALSE(Prefs(folder.Path()).HasKey("Doomed"));
}

TEST_F(PrefsTest, OpeningRemovesTemporaryFilesOfInterruptedSavesButNotALiveOneOrOtherFiles) {
    // The first two names have the six-character ending of a temporary save file. The third ending
    // has five characters and the fourth name has another beginning, so those two must stay.
    for (const char* name :
         {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-zzzzzz", "prefs.json.tmp-short", "other.tmp-a1B2c3"})
        std::ofstream(folder.Path() / name) << "{";
    // Another process is saving: it holds the folder's lock, and its temporary file is live.
    int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    // This kind of lock belongs to the open descriptor and not to the process, so a store opened
    // in another thread here waits as one in another process would.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Written by the opening thread and read by the test, hence atomic.
    std::atomic<bool> opened = false;
    std::thread opener([&] {
        Prefs prefs(folder.Path());
        opened = true;
    });
    // Leaves the opener time to finish if it did not wait for the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.json.tmp-a1B2c3"));
    ::close(fd);  // the save ends
    // The names are checked after the join, when the constructor has returned and its cleanup is
    // done.
    opener.join();
    EXPECT_EQ(Names(), (std::set<std::string>{"prefs.json.tmp-short", "other.tmp-a1B2c3"}));
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReportedWhenTheStoreOpens) {
    EXPECT_FALSE(Prefs(folder.Path()).Unwritable());
    // A store without a folder keeps its values in memory and does not count as unwritable.
    EXPECT_FALSE(Prefs().Unwritable());
    // A file where the folder should be: nothing can be saved there, whoever runs the test.
    std::ofstream(folder.Path() / "file") << "x";
    Prefs prefs(folder.Path() / "file");
    EXPECT_TRUE(prefs.Unwritable());
    prefs.SetString("Key", "value");
    EXPECT_FALSE(prefs.Flush());
}

TEST_F(PrefsTest, RejectsTextThatIsNotUtf8) {
    Prefs prefs;
    // The byte 0xFF cannot occur in UTF-8, and 0xC0 0xAF is an overlong form that the standard
    // forbids. Keys are checked as well as values, and a refused call leaves nothing stored.
    EXPECT_THROW(prefs.SetString("Key", "\xff"), std::invalid_argument);
    EXPECT_THROW(prefs.SetString("\xc0\xaf", "value"), std::invalid_argument);
    EXPECT_FALSE(prefs.HasKey("Key"));
}

}  // namespace
