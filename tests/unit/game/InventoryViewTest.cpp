// Putting items on and taking them off in the inventory: one piece a slot, two-handed weapons and
// shields, the bag of supplies, and the stash stacks.

#include <gtest/gtest.h>

#include "game/interface/elements/InventoryView.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

// Holds a stash and a list of worn items that the inventory functions change in place. The tests
// compare both lists as text, so the order of the items counts as well as their number.
class InventoryViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {});
        AddParams("Axe", ItemType::Weapon, ItemClass::Axe, {});
        // AddParams returns the new entry, so the tag can be set on it after it is registered.
        AddParams("Greatsword", ItemType::Weapon, ItemClass::Sword, {})->Tags = {ItemTag::TwoHanded};
        AddParams("Shield", ItemType::Shield, ItemClass::Unknown, {});
        AddParams("Mail", ItemType::Armor, ItemClass::Heavy, {});
        AddParams("Ring", ItemType::Jewelry, ItemClass::Ring, {});
        // Seven supplies, one more than the bag of six can hold.
        for (const char* supply : {"Apple", "Pear", "Plum", "Fig", "Date", "Lime", "Kiwi"})
            AddParams(supply, ItemType::Supply, ItemClass::Food, {});
    }

    // Writes a single item as its id and a stack with its count, such as Pear and Swordx2.
    static std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item->Id + (item->Count > 1 ? "x" + std::to_string(item->Count) : ""));
        return ids;
    }
    // Gives the first stack of that id, or null when the stash has none.
    ItemPtr InStash(const std::string& id) const {
        for (const auto& item : items)
            if (item->Id == id) return item;
        return nullptr;
    }
    // The 6 is the number of supply stacks the bag may hold.
    bool Equip(const std::string& id) { return InventoryView::Equip(items, equipped, InStash(id), 6); }

    std::vector<ItemPtr> items;
    std::vector<ItemPtr> equipped;
};

TEST_F(InventoryViewTest, APiecePutOnTakesTheSlotsItNeeds) {
    struct Case {
        std::vector<const char*> Worn;
        const char* PutOn;
        std::vector<std::string> WornAfter;
        std::vector<std::string> StashAfter;
    };
    // The new piece goes to the end of the worn list, and displaced pieces reach the stash in the
    // order they were worn. A greatsword pushes out both sword and shield, while a shield pushes
    // out a greatsword but leaves a one-handed sword on.
    for (const auto& c : {
             Case{{}, "Sword", {"Sword"}, {}},
             Case{{"Sword", "Mail"}, "Axe", {"Mail", "Axe"}, {"Sword"}},
             Case{{"Sword", "Shield"}, "Greatsword", {"Greatsword"}, {"Sword", "Shield"}},
             Case{{"Greatsword", "Mail"}, "Shield", {"Mail", "Shield"}, {"Greatsword"}},
             Case{{"Sword"}, "Shield", {"Sword", "Shield"}, {}},
         }) {
        items = {MakeItem(c.PutOn)};
        equipped.clear();
        for (const char* id : c.Worn) equipped.push_back(MakeItem(id));
        EXPECT_TRUE(Equip(c.PutOn)) << c.PutOn;
        EXPECT_EQ(Ids(equipped), c.WornAfter) << c.PutOn;
        EXPECT_EQ(Ids(items), c.StashAfter) << c.PutOn;
    }
}

TEST_F(InventoryViewTest, OneOfAStackIsWornAndWhatComesOffStacksInTheStash) {
    items = {MakeItem("Sword", 2)};
    equipped = {MakeItem("Sword")};
    // One of the two swords leaves the stash, and the worn one comes back to join the other, so
    // the count is 2 again. Taking the sword off then makes it 3.
    EXPECT_TRUE(Equip("Sword"));
    EXPECT_EQ(Ids(equipped), (std::vector<std::string>{"Sword"}));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"Swordx2"}));
    EXPECT_TRUE(InventoryView::Unequip(items, equipped, equipped.front()));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"Swordx3"}));
    EXPECT_TRUE(equipped.empty());
    // Nothing to take off, and something that is neither worn nor carried.
    EXPECT_FALSE(InventoryView::Unequip(items, equipped, items.front()));
    items.push_back(MakeItem("Ring"));
    // The ring lies in the stash, yet it is refused and must stay there.
    EXPECT_FALSE(Equip("Ring"));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"Swordx3", "Ring"}));
}

TEST_F(InventoryViewTest, TheBagHoldsSixStacksOfSupplies) {
    items = {MakeItem("Apple", 3), MakeItem("Pear"), MakeItem("Plum"), MakeItem("Fig"),
             MakeItem("Date"),     MakeItem("Lime"), MakeItem("Kiwi")};
    equipped = {MakeItem("Sword"), MakeItem("Apple", 2)};
    // Supplies move as a whole stack, unlike the sword: all 3 apples join the 2 in the bag and
    // take no new place.
    EXPECT_TRUE(Equip("Apple"));
    EXPECT_EQ(Ids(equipped), (std::vector<std::string>{"Sword", "Applex5"}));
    // These five bring the bag from one stack to six, so Kiwi finds no room.
    for (const char* id : {"Pear", "Plum", "Fig", "Date", "Lime"}) EXPECT_TRUE(Equip(id)) << id;
    EXPECT_FALSE(Equip("Kiwi"));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"Kiwi"}));
    // Six supply stacks and the sword, which takes no place in the bag.
    EXPECT_EQ(equipped.size(), 7u);
}

}  // namespace
}  // namespace thornvale
