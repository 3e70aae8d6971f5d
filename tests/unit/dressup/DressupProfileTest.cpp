/*
 * Checks the saved profile, the item catalogue and the character that wears its items. The profile
 * is kept as JSON under one key of the store: Instance reads it when none is in memory, Save
 * writes it, and Unload drops the copy in memory so that the next Instance reads again. The
 * catalogue tests cover the shipped data as well as small texts that break its rules. The
 * character tests rely on the order of the Wear calls, because a later item can push out earlier
 * ones.
 */
#include "dressup/Catalogue.h"
#include "dressup/DressupCharacter.h"
#include "dressup/DressupProfile.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "unit/dressup/DressupFixture.h"

using namespace thornvale::dressup;

namespace {

class DressupProfileTest : public DressupFixture {};

TEST_F(DressupProfileTest, ANewInstallStartsWith25CoinsHalfMusicAndBlue) {
    const auto& profile = DressupProfile::Instance();
    EXPECT_EQ(profile.Coins, 25);
    EXPECT_FLOAT_EQ(profile.MusicVolume, 0.5f);
    EXPECT_EQ(profile.Theme, DressupProfile::BlueTheme);
    EXPECT_EQ(profile.CharacterJson, "");
    EXPECT_TRUE(profile.UnlockedItems.empty());
    // The exact text pins the field names and their order, which is the form profiles are stored
    // in.
    EXPECT_EQ(engine::WriteJsonText(profile),
              "{\"Coins\":25,\"MusicVolume\":0.5,\"Theme\":0,\"CharacterJson\":\"\",\"UnlockedItems\":[]}");
}

TEST_F(DressupProfileTest, SavedUnlocksSurviveAReloadAndResetDeletesTheKey) {
    DressupProfile::Instance().Unlock(7);
    // A second unlock of the same item adds nothing: the list read back below is {7}, not {7, 7}.
    DressupProfile::Instance().Unlock(7);
    DressupProfile::Instance().Coins = 3;
    DressupProfile::Save();
    // Without this, Instance would return the object still in memory and the test would not touch
    // the store.
    DressupProfile::Unload();
    EXPECT_EQ(DressupProfile::Instance().UnlockedItems, std::vector<int>{7});
    EXPECT_EQ(DressupProfile::Instance().Coins, 3);
    DressupProfile::Reset();
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Profile"));
    // After Reset the defaults are back: 25 coins, not the 3 that were saved.
    EXPECT_EQ(DressupProfile::Instance().Coins, 25);
}

TEST_F(DressupProfileTest, AnOldProfileWithoutUnlocksReadsAsNoneBought) {
    // Written before the first call of Instance, which then reads this text; fields absent from it
    // keep their defaults.
    engine::Prefs::Current().SetString("Profile", "{\"Coins\":9}");
    EXPECT_EQ(DressupProfile::Instance().Coins, 9);
    EXPECT_TRUE(DressupProfile::Instance().UnlockedItems.empty());
}

TEST_F(DressupProfileTest, AnUnreadableProfileGivesTheDefaults) {
    // Text where a number belongs spoils the whole profile, but reading it falls back to the
    // defaults and does not throw.
    engine::Prefs::Current().SetString("Profile", "{\"Coins\":\"many\"}");
    EXPECT_EQ(DressupProfile::Instance().Coins, 25);
}

TEST(DressupCatalogueTest, AtLeastAThirdStartsLockedAndOnlyEquipmentLocks) {
    const auto& items = Catalogue::Current().Items();
    std::size_t locked = 0;
    for (const auto& item : items) {
        if (item.Locked) ++locked;
        EXPECT_FALSE(item.Locked && Catalogue::IsBodyTab(item.Tab)) << item.Id;
    }
    // Multiplying avoids the rounding of a division: of 10 items 4 must be locked, as 3 * 3 is
    // only 9.
    EXPECT_GE(locked * 3, items.size());
    for (const char* tab : Catalogue::Tabs) EXPECT_FALSE(Catalogue::Current().ItemsOf(tab).empty()) << tab;
}

TEST(DressupCatalogueTest, FaultsAreNamed) {
    EXPECT_THROW(Catalogue::Parse(R"({"Items":[{"Id":1,"Tab":"Cape"}]})"), std::runtime_error);
    // An Id may occur once in the whole catalogue, even when the two items are under different
    // tabs.
    EXPECT_THROW(Catalogue::Parse(R"({"Items":[{"Id":1,"Tab":"Bow"},{"Id":1,"Tab":"Armor"}]})"), std::runtime_error);
    // A locked body part is not offered.
    EXPECT_TRUE(Catalogue::Parse(R"({"Items":[{"Id":1,"Tab":"Hair","Locked":true}]})").Items().empty());
}

TEST_F(DressupProfileTest, ARandomCharacterWearsOnlyWhatIsUnlocked) {
    // A single draw could miss a locked item by luck, so forty fixed seeds are tried; a failure
    // can be repeated.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const auto character = DressupCharacter::Random(Catalogue::Current());
        for (const auto& [tab, id] : character.Items) {
            const auto* item = Catalogue::Current().Find(tab, id);
            // Must stop the test here, because the item is dereferenced on the next line.
            ASSERT_NE(item, nullptr) << tab << " " << id;
            EXPECT_FALSE(item->Locked) << tab << " " << id;
        }
        // Body parts are there in every draw; equipment is not required.
        for (const char* tab : {"Hair", "Eyebrows", "Eyes", "Ears", "Mouth"})
            EXPECT_TRUE(character.Items.contains(tab));
    }
}

}  // namespace

namespace {

// Each case wears its items from left to right and lists what remains. A one-handed weapon and a
// shield go together, while a two-handed weapon or a bow clears both: 31, 51, then 41 leaves only
// Melee2H. It works the other way too, so a shield put on after the two-handed weapon removes it.
// Armor and helmet take no hand and stay.
TEST(DressupCharacterTest, TheHandsHoldPairedWeaponsAWeaponWithAShieldOrABow) {
    struct Case {
        std::vector<std::pair<std::string, int>> Worn;
        std::vector<std::string> Left;
    };
    const Case cases[] = {
        {{{"Melee1H", 31}, {"Shield", 51}}, {"Melee1H", "Shield"}},
        {{{"Melee1H", 31}, {"Shield", 51}, {"Melee2H", 41}}, {"Melee2H"}},
        {{{"Melee2H", 41}, {"Shield", 51}}, {"Shield"}},
        {{{"Melee1H", 31}, {"Shield", 51}, {"Bow", 61}}, {"Bow"}},
        {{{"Bow", 61}, {"Melee1H", 31}}, {"Melee1H"}},
        {{{"Armor", 1}, {"Helmet", 21}, {"Bow", 61}}, {"Armor", "Helmet", "Bow"}},
    };
    for (const auto& c : cases) {
        DressupCharacter character;
        for (const auto& [tab, id] : c.Worn) character.Wear(tab, id);
        std::vector<std::string> left;
        // The order counts in the comparison: Armor, Helmet, Bow is the order of wearing, not the
        // alphabet.
        for (const auto& [tab, id] : character.Items) left.push_back(tab);
        EXPECT_EQ(left, c.Left);
    }
    DressupCharacter character;
    character.Wear("Bow", 61);
    // Wearing nothing under a tab removes what was there.
    character.Wear("Bow", std::nullopt);
    EXPECT_TRUE(character.Items.empty());
}

TEST(DressupCharacterTest, ItsJsonReadsBack) {
    DressupCharacter character;
    character.Wear("Hair", 102);
    character.Colors["Hair"] = "#112233";
    const auto text = engine::WriteJsonText(character);
    EXPECT_EQ(text, R"({"Items":{"Hair":102},"Colors":{"Hair":"#112233"}})");
    // Written, read and written again: a field lost in reading would change the second text.
    EXPECT_EQ(engine::WriteJsonText(engine::ReadJsonText<DressupCharacter>(text)), text);
}

}  // namespace
