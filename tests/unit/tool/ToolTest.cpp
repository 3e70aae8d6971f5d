// The designers' command line, run as a program: exit statuses, outputs and error lines.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Zlib.h"
#include "unit/tool/ToolFixture.h"

namespace {

using ToolTest = testsupport::ToolFixture;

// A range fills Min and Max and leaves ValueInt at 0. An element that is not known fails with
// status 1 and quotes the whole property, not just the unknown word.
TEST_F(ToolTest, PropertyPrintsTheParsedFields) {
    auto run = Tool("property 8-12/Fire");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(
        engine::ParseJson(run.Out),
        engine::ParseJson(
            R"({"Value":"8-12/Fire","ValueInt":0,"Min":8,"Max":12,"Duration":0,"Element":2,"Percentage":false})"));
    auto bad = Tool("property 3/Frost");
    EXPECT_EQ(bad.Status, 1);
    EXPECT_NE(bad.LastErrLine().find("\"3/Frost\""), std::string::npos) << bad.Err;
}

TEST_F(ToolTest, BadUsageExitsWithTwoAndAUsageLine) {
    // No command, an unknown one, a missing argument, a level that is not a number, an option
    // without its value, an unknown option and an empty command name. Status 2 marks a wrongly
    // written command line, while 1 is left for input that could not be processed.
    for (const char* args : {"", "nonsense", "property", "skill-price Parry x", "--seed", "-x", "\"\""}) {
        auto run = Tool(args);
        EXPECT_EQ(run.Status, 2) << args;
        EXPECT_TRUE(run.LastErrLine().starts_with("usage: thornvale-tool")) << args;
    }
}

TEST_F(ToolTest, HelpPrintsTheUsageAndTheCommandsAndExitsWithZero) {
    // Help wins over whatever else is on the line: x.json is not created here, and property lacks
    // the argument it otherwise needs.
    for (const char* args : {"--help", "-h", "--params x.json --help", "--help property"}) {
        auto run = Tool(args);
        EXPECT_EQ(run.Status, 0) << args;
        EXPECT_TRUE(run.Out.starts_with("usage: thornvale-tool")) << args << ": " << run.Out;
        // The leading blank makes sure that the name starts a word and is not the tail of a longer
        // one.
        for (const char* command : {"defaults", "prefs-set", "skill-price", "unpack"})
            EXPECT_NE(run.Out.find(std::string(" ") + command), std::string::npos) << command;
        EXPECT_EQ(run.Err, "") << args;
    }
}

// The prices of ConstitutionUp are half those of Constitution, without the fraction: 1625 gives
// 812 and 7713 gives 3856.
TEST_F(ToolTest, SkillPricesFollowTheCurve) {
    struct Case {
        const char* Skill;
        int Level, Price;
    };
    for (const auto& c : {Case{"Constitution", 0, 500}, Case{"Constitution", 1, 1625}, Case{"Constitution", 2, 3237},
                          Case{"Constitution", 3, 5278}, Case{"Constitution", 4, 7713}, Case{"ConstitutionUp", 1, 812},
                          Case{"ConstitutionUp", 4, 3856}}) {
        auto run = Tool(std::string("skill-price ") + c.Skill + " " + std::to_string(c.Level));
        ASSERT_EQ(run.Status, 0) << run.Err;
        // stoi stops at the line break that ends the output.
        EXPECT_EQ(std::stoi(run.Out), c.Price) << c.Skill << " " << c.Level;
    }
}

TEST_F(ToolTest, HeroStateUsesTheGivenParamsAndReportsMissingItems) {
    auto params = Write("params.json", R"({"KeyBalanceParams":{"HealthBase":500}})");
    // The same parameters once more as a zlib stream, since --params has to accept both forms.
    auto packed = Write("params.bin", engine::Zlib::Compress(*engine::ReadFileText(params)));
    auto hero = Write("hero.json", R"({"Nickname":"A","Skills":{"ConstitutionUp":0}})");
    for (const auto& file : {params, packed}) {
        auto run = Tool("--params " + file + " hero-state " + hero);
        ASSERT_EQ(run.Status, 0) << run.Err;
        auto state = engine::ParseJson(run.Out);
        // The base of 500 from the file plus 20 for ConstitutionUp. Level 0 already has an effect,
        // as it means the skill has been learned once.
        EXPECT_EQ(state["HealthMax"], 520);
        EXPECT_EQ(state["Team"], 0);
        EXPECT_EQ(state["Health"], 520.0);
    }

    // The rest are inputs that must fail with status 1 and name the culprit: an item without
    // parameters, a skill that does not exist, and a parameter of the wrong type.
    auto lost = Write("lost.json", R"({"Equipped":[{"Id":"Sword9","Count":1}]})");
    auto run = Tool("hero-state " + lost);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.LastErrLine(), "Item params missed: Sword9");

    auto shapeless = Write("shapeless.json", R"({"Skills":{"Flying":1}})");
    run = Tool("hero-state " + shapeless);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.LastErrLine().find("Skills.Flying"), std::string::npos) << run.Err;

    auto badParams = Write("bad.json", R"({"KeyBalanceParams":{"HealthBase":"lots"}})");
    run = Tool("--params " + badParams + " hero-state " + hero);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.LastErrLine().find("KeyBalanceParams.HealthBase: expected an integer"), std::string::npos) << run.Err;
}

TEST_F(ToolTest, ParamsThatCannotBeUsedFailNamingTheFileAndThePathInIt) {
    int files = 0;
    // Numbers the files, so that each case keeps a path of its own and none overwrites another
    // before the loop runs.
    auto params = [&](const std::string& text) { return Write("params" + std::to_string(++files) + ".json", text); };
    struct Case {
        std::string File;
        // The end of the expected error line; what stands before it, including the path, is
        // checked separately.
        std::string Error;
    };
    const auto folderPath = (folder.Path() / "sub").string();
    std::filesystem::create_directories(folderPath);
    auto huge = (folder.Path() / "huge.json").string();
    std::ofstream(huge).close();
    // One byte over the limit. Resizing sets the length without writing 64 MB of content.
    std::filesystem::resize_file(huge, 64 * 1024 * 1024 + 1);
    // The two large numbers fail at different points: 1e39 fits a double but not a float, whose
    // maximum is about 3.4e38, so it is refused at its field. 1e400 exceeds a double as well and
    // is refused while the text is parsed.
    for (const auto& c : {
             Case{params(R"({"Items":[null]})"), ": Items[0]: expected an object"},
             Case{params(R"({"Items":[{"Id":"A"},{"Id":"A"}]})"),
                  R"(: Items[1].Id: "A" is already the id of Items[0])"},
             Case{params(R"({"KeyBalanceParams":{"SkillPricePow":1e39}})"),
                  ": KeyBalanceParams.SkillPricePow: number out of range"},
             Case{params(R"({"KeyBalanceParams":{"SkillPricePow":1e400}})"),
                  ": invalid JSON: the number 1e400 is out of range"},
             Case{folderPath, "Cannot read " + folderPath + ": it is a folder"},
             Case{huge, "Cannot read " + huge + ": it is larger than 64 MB, the most a data file may hold"},
         }) {
        auto run = Tool("--params " + c.File + " params");
        EXPECT_EQ(run.Status, 1) << c.Error;
        EXPECT_TRUE(run.LastErrLine().ends_with(c.Error)) << run.Err;
        EXPECT_NE(run.LastErrLine().find(c.File), std::string::npos) << run.Err;
        // The JSON library's own exception text must not reach the designer.
        EXPECT_EQ(run.Err.find("json.exception"), std::string::npos) << run.Err;
    }
}

// 2147483647 is the largest 32-bit int. A price beyond it is refused with an error, whereas a
// unit's health stops at that maximum.
TEST_F(ToolTest, HugeLevelsNeverWrap) {
    auto price = Tool("skill-price Speed 2147483647");
    EXPECT_EQ(price.Status, 1);
    EXPECT_EQ(price.LastErrLine(), "Skill price out of range: Speed at level 2147483647.");
    auto state = Tool("prepare-state Wolf 2147483647");
    ASSERT_EQ(state.Status, 0) << state.Err;
    auto json = engine::ParseJson(state.Out);
    EXPECT_EQ(json["HealthMax"], 2147483647);
    // A value that had wrapped around would come out negative.
    for (const auto& damage : json["Damage"]) EXPECT_GE(damage["Min"].get<int>(), 0) << state.Out;
}

// prefs-set stores the text without checking it as a profile, so the bad record is found only on
// loading. The command then still succeeds with a new profile, puts the reason on the error stream
// and sets the old text aside in a file.
TEST_F(ToolTest, AStoredProfileWithANullRecordFallsBackToANewOneAndIsKept) {
    auto dir = " --data-dir " + (folder.Path() / "data").string() + " ";
    ASSERT_EQ(Tool(dir + "prefs-set Profile '{\"Heroes\":[null]}'").Status, 0);
    auto run = Tool(dir + "profile");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(engine::ParseJson(run.Out)["Heroes"].empty());
    EXPECT_NE(run.Err.find("Heroes[0]: expected an object"), std::string::npos) << run.Err;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "data"))
        kept += entry.path().filename().string().starts_with("Profile.unreadable-");
    EXPECT_EQ(kept, 1);
}

TEST_F(ToolTest, PrefsSetWhoseSaveFailsExitsWithOne) {
    // A file where the data folder should be: nothing can be saved there, whoever runs the test.
    auto data = Write("data", "x");
    auto run = Tool("--data-dir " + data + " prefs-set Greeting hi");
    // A failed save must reach the exit status, or a script would take the value as stored.
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.LastErrLine().find("cannot be written"), std::string::npos) << run.Err;
}

TEST_F(ToolTest, StorageCommandsEncodeDecodeAndPersist) {
    EXPECT_EQ(engine::ParseJson(Tool("storage-encode abc").Out), "WYjJ");
    EXPECT_EQ(engine::ParseJson(Tool("storage-decode WYjJ").Out), "abc");
    auto key = engine::ParseJson(Tool("storage-key Profile").Out).get<std::string>();
    EXPECT_EQ(key.size(), 32u);

    auto dir = " --data-dir " + (folder.Path() / "data").string() + " ";
    // A key that was never set prints null and still ends its line; compared as raw text to pin
    // that down.
    EXPECT_EQ(Tool(dir + "prefs-get Greeting").Out, "null\n");
    EXPECT_EQ(Tool(dir + "prefs-set Greeting 'Привет'").Status, 0);
    // Text outside ASCII has to survive the shell, the storage and a second process.
    EXPECT_EQ(engine::ParseJson(Tool(dir + "prefs-get Greeting").Out), "Привет");
    auto prefs = engine::ParseJson(*engine::ReadFileText(folder.Path() / "data" / "prefs.json"));
    // Only Greeting was set in this folder, so the file holds one entry, and the key computed for
    // Profile is not among them.
    EXPECT_TRUE(prefs.contains(key) == false && prefs.size() == 1u);
}

// The data folder itself is not created beforehand; loading has to cope with that and give a
// profile without heroes but with its default settings.
TEST_F(ToolTest, ProfileLoadsAFreshDefaultFromAnEmptyFolder) {
    auto run = Tool("--data-dir " + (folder.Path() / "data").string() + " profile");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto profile = engine::ParseJson(run.Out);
    EXPECT_TRUE(profile["Heroes"].empty());
    EXPECT_EQ(profile["Settings"]["MusicVolume"], 0.25);
}

TEST_F(ToolTest, DefaultsIsTheNewContainer) {
    auto run = Tool("defaults");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto json = engine::ParseJson(run.Out);
    // Null rather than an empty list: a new container has no items of its own.
    EXPECT_TRUE(json["Items"].is_null());
    EXPECT_EQ(json["Skills"].size(), 33u);
    EXPECT_EQ(json["StartHeroes"].size(), 8u);
}

}  // namespace
