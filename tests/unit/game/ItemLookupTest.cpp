/*
 * Checks how an item finds its params: the first lookup copies the database entry into a cache,
 * and later lookups with the same id, modifier and level share that copy. Edits therefore stay in
 * the cache until it is cleared, and the database entry is untouched.
 */
#include <gtest/gtest.h>

#include "game/RecordJson.h"
#include "game/data/ItemParamsMissed.h"

#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

class ItemLookup : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        database = AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {{PropertyId::Damage, "10-20"}});
    }
    ItemParamsPtr database;
};

TEST_F(ItemLookup, ItemsOfOneKeyShareOneCopyOfTheDatabaseEntry) {
    auto first = Item("Sword", 1).Params();
    auto second = Item("Sword", 7).Params();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, database);

    auto upgraded = Item("Sword", 1, ModifierType::None, 1).Params();
    auto fiery = Item("Sword", 1, ModifierType::Fire, 0).Params();
    EXPECT_NE(upgraded, first);
    EXPECT_NE(fiery, first);
    EXPECT_NE(fiery, upgraded);
    // Separate copies, but with the same content as the plain sword's.
    EXPECT_EQ(engine::WriteJsonText(*upgraded), engine::WriteJsonText(*first));
}

TEST_F(ItemLookup, ChangesToACachedEntryAreSharedUntilTheCacheIsCleared) {
    Item("Sword", 1).Params()->Price = 999;
    EXPECT_EQ(database->Price, 0);
    EXPECT_EQ(Item("Sword", 2).Params()->Price, 999);
    // Drops the edited copy, so the next lookup copies the database entry with its price of 0.
    Engine::OverrideItemParams();
    EXPECT_EQ(Item("Sword", 2).Params()->Price, 0);
}

TEST_F(ItemLookup, ReplacingTheContainerKeepsWhatWasLookedUpUntilTheNextScene) {
    Item("Sword", 1).Params();
    GameParams::Instance = std::make_shared<GameParams>();
    GameParams::Instance->Items.emplace();
    EXPECT_EQ(Item("Sword", 1).Params()->Properties.size(), 1u);
    // The fiery sword was never cached, so its lookup reaches the new, empty container.
    EXPECT_THROW(Item("Sword", 1, ModifierType::Fire, 0).Params(), ItemParamsMissed);
}

TEST_F(ItemLookup, UnknownIdsAndDuplicatesFail) {
    try {
        Item("Sword9", 1).Params();
        FAIL();
    } catch (const ItemParamsMissed& error) {
        EXPECT_STREQ(error.what(), "Item params missed: Sword9");
    }
    // A second entry with the same id makes the lookup ambiguous.
    AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {});
    Engine::OverrideItemParams();
    EXPECT_THROW(Item("Sword", 1).Params(), std::logic_error);
}

}  // namespace
}  // namespace thornvale
