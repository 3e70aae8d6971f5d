/*
 * Checks how a player profile is loaded, saved, mended and changed. The fixture points the data
 * folder and the preference store at one temporary folder and defines two items, Gold and Sword. A
 * test either builds a default profile and saves it, or puts JSON text under the profile key with
 * Store, and then calls Profile::Load, which also sets the shared Profile::Instance. What Load
 * reports is read through a LogCapture, and the texts it sets aside are read back from the folder
 * with KeptCopies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemInfo.h"
#include "game/RecordJson.h"
#include "game/common/SecureStorage.h"
#include "unit/game/GameFixture.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class ProfileTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::Open(folder.Path());
        AddParams("Gold", ItemType::Currency, ItemClass::Unknown, {});
        AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {{PropertyId::Damage, "10-20"}});
    }
    void TearDown() override {
        // The folder is a member and outlives TearDown, so the store is moved to memory while the
        // folder still exists. No store points there any more when the folder goes away.
        engine::Prefs::OpenInMemory();
        GameFixture::TearDown();
    }

    // Writes through SecureStorage, so the text is encoded as a saved profile would be and Load
    // decodes it in the usual way. A test that needs the raw stored value goes to Prefs with the
    // encoded key instead.
    static void Store(const std::string& json) { SecureStorage::SetString(Profile::ProfileKey, json); }

    // The copies of unreadable profiles in the data folder.
    std::vector<std::string> KeptCopies() const {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("Profile.unreadable-"))
                copies.push_back(engine::ReadFileText(entry.path()).value_or(""));
        // A directory is listed in no fixed order, so the texts are sorted here and callers must
        // compare them with a sorted list.
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    testsupport::TempDir folder;
};

TEST_F(ProfileTest, AFirstRunTakesTheSystemLanguageWhenTheGameSpeaksIt) {
    // Nothing is ever saved in this loop, so each round builds a default profile anew. If Load
    // stored the one it makes, the second round would read Russian back instead of taking English
    // from the system. German is not among the game's languages and falls back to English.
    for (auto [system, language] : {std::pair{"Russian", "Russian"}, {"English", "English"}, {"German", "English"}}) {
        engine::SystemInfo::SetLanguage(system);
        auto profile = Profile::Load();
        EXPECT_EQ(profile, Profile::Instance);
        EXPECT_EQ(profile->Settings.Language, language);
        EXPECT_TRUE(profile->Heroes.empty());
        EXPECT_TRUE(profile->Items.empty());
    }
    // The system language is set through a static call and would otherwise carry over into later
    // tests.
    engine::SystemInfo::SetLanguage("English");
}

TEST_F(ProfileTest, SaveAndLoadGiveTheSameProfile) {
    auto profile = Profile::CreateDefault();
    auto hero = std::make_shared<Hero>();
    hero->Nickname = "Ваня";
    hero->Equipped = {MakeItem("Sword")};
    hero->Skills = {{SkillId::Speed, 1}, {SkillId::Parry, 0}};
    hero->WeaponMastery["Sword"] = 0.125f;
    hero->Boosters = {MakeItem("Gold")};
    // Gives the hero a State, so the null State after loading shows that it is left out of the
    // stored text.
    hero->UpdateState(0, true);
    profile->CreateHero(hero);
    profile->Items = {MakeItem("Gold", 15)};
    profile->Settings.MusicVolume = 0.5f;
    profile->Statistics.Locations.push_back(std::make_shared<LocationStatistics>("Forest.Main.1", true));
    // There is only one hero, yet the index 3 comes back as written: Load does not bring LastHero
    // into range.
    profile->LastHero = 3;
    profile->LastLocation = "Forest.Main.1";
    profile->CompletedQuests = {"Apples"};
    profile->Save();

    auto loaded = Profile::Load();
    // Comparing the whole text covers every written field at once. The saved hero has a booster
    // and the loaded one has none, so equal texts also prove that boosters are not written.
    EXPECT_EQ(engine::WriteJsonText(*loaded), engine::WriteJsonText(*profile));
    ASSERT_EQ(loaded->Heroes.size(), 1u);
    EXPECT_EQ(loaded->Heroes[0]->State, nullptr);
    EXPECT_TRUE(loaded->Heroes[0]->Boosters.empty());
    EXPECT_EQ(loaded->Heroes[0]->Skills, hero->Skills);
}

TEST_F(ProfileTest, CompletedLocationsAreWrittenButNotRead) {
    auto profile = Profile::CreateDefault();
    profile->Statistics.Locations = {std::make_shared<LocationStatistics>("A", true),
                                     std::make_shared<LocationStatistics>("B", false)};
    auto json = engine::ToJson(*profile);
    // The list is worked out from Statistics.Locations and holds only the entries flagged as
    // completed: A is, B is not.
    EXPECT_EQ(json["CompletedLocations"], engine::Json::array({"A"}));
    // The stored list now contradicts the statistics. Load must still answer A, because it derives
    // the list again and ignores this field.
    json["CompletedLocations"] = engine::Json::array({"B", "C"});
    Store(engine::DumpJson(json));
    EXPECT_EQ(Profile::Load()->CompletedLocations(), std::vector<std::string>{"A"});
}

TEST_F(ProfileTest, UnknownItemsAreRemovedWithTheirLogLines) {
    // Sword9 and Axe7 have no parameters in the fixture's database. One lies in the stash and one
    // on a hero, since the two places are cleaned separately and word their log lines differently.
    Store(R"({"Items":[{"Id":"Gold","Count":3},{"Id":"Sword9","Count":1}],)"
          R"("Heroes":[{"Nickname":"A","Equipped":[{"Id":"Axe7","Count":1},{"Id":"Sword","Count":1}]}]})");
    testsupport::LogCapture log;
    auto profile = Profile::Load();
    ASSERT_EQ(profile->Items.size(), 1u);
    EXPECT_EQ(profile->Items[0]->Id, "Gold");
    ASSERT_EQ(profile->Heroes[0]->Equipped.size(), 1u);
    EXPECT_TRUE(log.Has("Info: Unknown item removed: Sword9."));
    EXPECT_TRUE(log.Has("Info: Unknown item removed: Axe7, Item params missed: Axe7"));
}

TEST_F(ProfileTest, WithoutAnItemDatabaseNothingIsRemoved) {
    Store(R"({"Items":[{"Id":"Gold","Count":3}]})");
    // Without a database no id can be looked up, so treating a failed lookup as an unknown item
    // would empty the stash. Load keeps the items and logs one error.
    GameParams::Instance->Items.reset();
    testsupport::LogCapture log;
    EXPECT_EQ(Profile::Load()->Items.size(), 1u);
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Lines[0].starts_with("Error: "));
}

TEST_F(ProfileTest, AnUnreadableProfileIsKeptAsideAsItsTextAndADefaultOneLoads) {
    // Each text fails at a different depth: cut-off JSON, no text at all, an object where a list
    // belongs, a null hero, a null item after a good one, and a number above the largest float,
    // which is about 3.4e38.
    const std::string damaged[] = {"{\"Heroes\": [",
                                   "",
                                   R"({"Heroes":{"x":1}})",
                                   R"({"Heroes":[null]})",
                                   R"({"Items":[{"Id":"Gold","Count":1},null]})",
                                   R"({"Settings":{"MusicVolume":1e39}})"};
    std::vector<std::string> kept;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        Store(text);
        // The encoded value is taken before loading, so that the check below can tell whether Load
        // wrote over it.
        auto stored = engine::Prefs::Current().GetString(SecureStorage::EncodeKey("Profile"));
        testsupport::LogCapture log;
        auto profile = Profile::Load();
        EXPECT_TRUE(profile->Heroes.empty());
        // For the text with Gold and a null this means that one bad entry rejects the whole
        // profile: the good Gold is not rescued.
        EXPECT_TRUE(profile->Items.empty());
        EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](auto& l) { return l.starts_with("Error: "); }));
        // The stored value is untouched, and its decoded text waits in the data folder.
        EXPECT_EQ(engine::Prefs::Current().GetString(SecureStorage::EncodeKey("Profile")), stored);
        // The folder is shared by all rounds, so the copies add up: after the third text three
        // files are expected, each holding its own text.
        kept.push_back(text);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(KeptCopies(), kept);
    }
    // Later starts with the same unreadable profile keep no second copy.
    Profile::Load();
    Profile::Load();
    EXPECT_EQ(KeptCopies(), kept);
}

TEST_F(ProfileTest, AStoredValueThatDoesNotDecodeIsKeptAsItIsStored) {
    // Written straight to Prefs, past the encoding. There is no decoded text to keep in this case,
    // so the copy holds the stored characters themselves.
    engine::Prefs::Current().SetString(SecureStorage::EncodeKey("Profile"), "%%%%");
    testsupport::LogCapture log;
    EXPECT_TRUE(Profile::Load()->Heroes.empty());
    EXPECT_FALSE(log.Lines.empty());
    EXPECT_EQ(KeptCopies(), std::vector<std::string>{"%%%%"});
}

TEST_F(ProfileTest, ALookupThatFailsForAnotherReasonKeepsTheItemAndTheProfile) {
    // Two database entries of one id: a damaged database, not an unknown item.
    AddParams("Gold", ItemType::Currency, ItemClass::Unknown, {});
    // Gold now fails its lookup because it is ambiguous, Sword9 and Axe7 because they are missing.
    // Only a missing id may cost the player an item, in the stash and on the hero alike.
    Store(R"({"LastHero":2,"Items":[{"Id":"Gold","Count":3},{"Id":"Sword9","Count":1}],)"
          R"("Heroes":[{"Nickname":"A","Equipped":[{"Id":"Gold","Count":1},{"Id":"Axe7","Count":1}]}]})");
    testsupport::LogCapture log;
    auto profile = Profile::Load();
    // The value comes from the stored text, so the failing lookups did not make Load fall back to
    // a default profile.
    EXPECT_EQ(profile->LastHero, 2);
    ASSERT_EQ(profile->Items.size(), 1u);
    EXPECT_EQ(profile->Items[0]->Id, "Gold");
    ASSERT_EQ(profile->Heroes[0]->Equipped.size(), 1u);
    EXPECT_EQ(profile->Heroes[0]->Equipped[0]->Id, "Gold");
    EXPECT_TRUE(log.Has("Info: Unknown item removed: Sword9."));
    EXPECT_TRUE(log.Has("Info: Unknown item removed: Axe7, Item params missed: Axe7"));
    EXPECT_TRUE(
        log.Has("Error: The item Gold of the stash is kept, though its parameters fail: "
                "Sequence contains more than one matching element"));
    EXPECT_TRUE(
        log.Has("Error: The item Gold of A is kept, though its parameters fail: "
                "Sequence contains more than one matching element"));
    // The profile itself could be read, so there is nothing to set aside.
    EXPECT_TRUE(KeptCopies().empty());
}

TEST_F(ProfileTest, AFailedSaveIsNotLoggedAsDone) {
    auto profile = Profile::CreateDefault();
    testsupport::LogCapture log;
    EXPECT_TRUE(profile->Save());
    EXPECT_TRUE(log.Has("Info: Profile saved."));
    // Drops the success line of the first save, which would otherwise satisfy or spoil the checks
    // below.
    log.Lines.clear();
    // A folder in the file's place: the store cannot be written, whoever runs the test.
    std::filesystem::remove(folder.Path() / "prefs.json");
    // A folder cannot be created where a regular file stands, so the file is removed first. A
    // folder with something in it can be neither opened for writing nor replaced by a file.
    std::filesystem::create_directories(folder.Path() / "prefs.json" / "inside");
    EXPECT_FALSE(profile->Save());
    EXPECT_FALSE(log.Has("Info: Profile saved."));
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](auto& l) { return l.starts_with("Error: "); }));
}

TEST_F(ProfileTest, AddItemStacksByIdModifierAndLevel) {
    auto profile = Profile::CreateDefault();
    profile->AddItem(MakeItem("Gold", 10));
    profile->AddItem(MakeItem("Gold", 5));
    ASSERT_EQ(profile->Items.size(), 1u);
    EXPECT_EQ(profile->Items[0]->Count, 15);
    // The same id at level 1 instead of the default level, so it must open a second stack and
    // leave the 15 alone.
    auto upgraded = std::make_shared<Item>("Gold", 1, ModifierType::None, 1);
    profile->AddItem(upgraded);
    ASSERT_EQ(profile->Items.size(), 2u);
    EXPECT_EQ(profile->Items[1], upgraded);  // the item itself, not a copy
}

TEST_F(ProfileTest, RemoveItemTakesPartOrAllAndRejectsWhatIsNotThere) {
    auto profile = Profile::CreateDefault();
    profile->AddItem(MakeItem("Gold", 10));
    profile->RemoveItem(Item("Gold", 4));
    EXPECT_EQ(profile->Items[0]->Count, 6);
    try {
        // Six are left after 10 - 4, so asking for seven must throw before the count is touched.
        profile->RemoveItem(Item("Gold", 7));
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(profile->Items[0]->Count, 6);  // nothing changed
    }
    EXPECT_THROW(profile->RemoveItem(Item("Sword", 1)), std::runtime_error);
    // Taking the exact rest removes the entry, so no stack with a count of zero stays in the list.
    profile->RemoveItem(Item("Gold", 6));
    EXPECT_TRUE(profile->Items.empty());
}

TEST_F(ProfileTest, CurrentHeroFollowsCreateLoadAndUnload) {
    auto profile = Profile::CreateDefault();
    auto first = std::make_shared<Hero>();
    profile->CreateHero(first);
    EXPECT_EQ(Profile::Hero, first);
    // Unloading clears only the current hero. The hero stays in the profile's list, which is why
    // LoadHero(0) gives the same object again.
    Profile::UnloadHero();
    EXPECT_EQ(Profile::Hero, nullptr);
    profile->LoadHero(0);
    EXPECT_EQ(Profile::Hero, first);
    EXPECT_THROW(profile->LoadHero(1), std::out_of_range);
}

}  // namespace
}  // namespace thornvale
