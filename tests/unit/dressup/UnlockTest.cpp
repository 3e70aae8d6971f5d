/*
 * Checks how an item is unlocked with coins. Prepare turns a tab and an item id into a state with
 * type, price and pieces. Confirm weighs the price against the profile's coins and answers with
 * either a message or the next scene, keeping the state in Unlock::Current on success. Complete
 * then takes the coins and records the item, so the calls must come in that order; the profile and
 * Unlock::Current are shared by all three steps.
 */
#include <climits>

#include "dressup/Catalogue.h"
#include "dressup/DressupProfile.h"
#include "dressup/Unlock.h"
#include "unit/dressup/DressupFixture.h"

using namespace thornvale::dressup;

namespace {

struct PriceCase {
    const char* Tab;
    int Id;
    int Type;
    int Price;
};

class UnlockTest : public DressupFixture {};

TEST_F(UnlockTest, PriceFollowsTheIdAndTheKind) {
    // The price is the id without its sign, mod 3, plus 1, plus 2 more for type 0. Shield 52 gives
    // 1 + 1 = 2, and Armor INT_MAX gives 1 + 1 + 2 = 4. Dropping the sign of INT_MIN needs the
    // wider type because its positive value does not fit an int.
    const PriceCase cases[] = {
        {"Armor", 7, 0, 4},     // 7 mod 3 = 1, plus 1, plus 2
        {"Helmet", 3, 0, 3},    // the cheapest armour
        {"Armor", 8, 0, 5},     // the dearest armour
        {"Bow", -5, 3, 3},      // 5 mod 3 = 2, plus 1
        {"Melee1H", 33, 1, 1},  // the cheapest weapon
        {"Melee2H", 43, 1, 2},
        {"Shield", 52, 2, 2},
        {"Bow", 0, 3, 1},
        // The smallest 32-bit id: 2147483648 mod 3 = 2, in 64 bits.
        {"Bow", INT_MIN, 3, 3},
        {"Armor", INT_MAX, 0, 4},
    };
    for (const auto& c : cases) {
        auto state = Unlock::Prepare(Catalogue::Current(), c.Tab, c.Id);
        ASSERT_TRUE(state) << c.Tab << " " << c.Id;
        EXPECT_EQ(state->Type, c.Type) << c.Tab << " " << c.Id;
        EXPECT_EQ(state->Price, c.Price) << c.Tab << " " << c.Id;
        EXPECT_EQ(state->ItemIds, std::vector<int>{c.Id});
    }
}

TEST_F(UnlockTest, BodyTabsUnlockNothing) {
    for (const char* tab : {"Hair", "Eyebrows", "Eyes", "Ears", "Mouth"})
        EXPECT_FALSE(Unlock::Prepare(Catalogue::Current(), tab, 101)) << tab;
}

TEST_F(UnlockTest, PiecesAreTheItemsKitArt) {
    // The chain shirt is mail: a torso, upper arms and a foot in front.
    auto armour = Unlock::Prepare(Catalogue::Current(), "Armor", 7);
    ASSERT_TRUE(armour);
    EXPECT_EQ(armour->Pieces, (std::vector<std::string>{"FrontFoot", "FrontTorso", "ArmUpper"}));
    auto bow = Unlock::Prepare(Catalogue::Current(), "Bow", -5);
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->Pieces, (std::vector<std::string>{"Arrow", "Held"}));
}

TEST_F(UnlockTest, TooFewCoinsWarnsAndStaysInTheEditor) {
    DressupProfile::Instance().Coins = 2;
    auto state = Unlock::Prepare(Catalogue::Current(), "Bow", -5);
    ASSERT_TRUE(state);
    const auto answer = Unlock::Confirm(*state, "{\"x\":1}");
    EXPECT_EQ(answer.Message, "You need more coins!");
    EXPECT_EQ(answer.Scene, "");
    // A refusal must leave no state behind, or a later Complete could charge for it.
    EXPECT_FALSE(Unlock::Current);
    EXPECT_EQ(DressupProfile::Instance().CharacterJson, "");
    EXPECT_EQ(DressupProfile::Instance().Coins, 2);
}

TEST_F(UnlockTest, ConfirmKeepsTheCharacterAndChargesOnlyWhenComplete) {
    auto state = Unlock::Prepare(Catalogue::Current(), "Armor", 7);
    ASSERT_TRUE(state);
    EXPECT_EQ(Unlock::Question(*state), "Unlock this item?\n4<sprite=0>");
    const auto answer = Unlock::Confirm(*state, "{\"x\":1}");
    EXPECT_EQ(answer.Scene, "Constructor");
    EXPECT_EQ(answer.Message, "");
    ASSERT_TRUE(Unlock::Current);
    // Leaving for the assembly charges nothing; the character is kept for the way back.
    DressupProfile::Unload();
    // Unload drops the loaded profile, so this reads back what was stored: still the full 25.
    EXPECT_EQ(DressupProfile::Instance().Coins, 25);
    EXPECT_EQ(DressupProfile::Instance().CharacterJson, "{\"x\":1}");
    EXPECT_FALSE(DressupProfile::Instance().IsUnlocked(7));

    Unlock::Complete(*Unlock::Current);
    DressupProfile::Unload();
    // Only Complete charges: 25 - 4 = 21.
    EXPECT_EQ(DressupProfile::Instance().Coins, 21);
    EXPECT_TRUE(DressupProfile::Instance().IsUnlocked(7));
}

TEST_F(UnlockTest, ExactlyEnoughCoinsIsEnough) {
    // Bow -5 costs exactly 3, so a strict "more coins than the price" test would refuse here.
    DressupProfile::Instance().Coins = 3;
    auto state = Unlock::Prepare(Catalogue::Current(), "Bow", -5);
    EXPECT_EQ(Unlock::Confirm(*state, "").Scene, "Constructor");
}

}  // namespace
