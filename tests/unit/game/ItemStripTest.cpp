// The battle's item strip with its bag: the hero's equipped items in six slots, a tap eats a supply
// and leaves the rest, and the strip follows the hero's Equipped list however it changes.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/Bag.h"
#include "game/interface/elements/ItemStripBuilder.h"
#include "unit/game/BattleFixture.h"

namespace thornvale::testing {
namespace {

class ItemStripTest : public BattleFixture {
protected:
    ItemStripTest() {
        for (const char* id : {"RedApple", "Carrot", "Beet", "Potato", "Cabbage", "Bread", "Stew"}) {
            auto params = std::make_shared<ItemParams>();
            params->Id = id;
            params->Path = std::string("Supplies/") + id;
            params->Type = ItemType::Supply;
            params->Class = ItemClass::Food;
            params->Properties = {Property(PropertyId::StaminaRestore, 10)};
            GameParams::Instance->Items->push_back(params);
        }
        auto sword = std::make_shared<ItemParams>();
        sword->Id = "Sword";
        sword->Type = ItemType::Weapon;
        GameParams::Instance->Items->push_back(sword);

        auto state = Monster(100, 0);
        state.StaminaMax = 100;
        state.Stamina = 50;
        Battle.Hero = &MakeUnit(state, "Hero");
        Owner = std::make_shared<thornvale::Hero>();
        Owner->Equipped = {std::make_shared<Item>("Sword", 1), std::make_shared<Item>("RedApple", 2),
                           std::make_shared<Item>("Carrot", 1)};
        Profile::LoadHero(Owner);
        auto& canvas = Scene().CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().SizeDelta = {1778, 1000};
        Strip = &ItemStripBuilder::Build(canvas.GetTransform());
        Frame();
    }

    // The names of the slots, in order.
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (auto* child : Strip->Row->GetTransform().Children()) names.push_back(child->GetGameObject().Name);
        return names;
    }
    void Tap(const std::string& id) {
        for (auto* child : Strip->Row->GetTransform().Children())
            if (child->GetGameObject().Name == id)
                child->GetGameObject().GetComponent<engine::Button>()->OnClick.Invoke();
        Frame();
    }

    // The count shown on a slot's tile; empty for a single item.
    std::string CountOf(const std::string& id) const {
        for (auto* child : Strip->Row->GetTransform().Children())
            if (child->GetGameObject().Name == id)
                for (auto* part : child->Children())
                    if (part->GetGameObject().Name == "Count")
                        return part->GetGameObject().GetComponent<engine::Text>()->GetText();
        return "";
    }

    std::shared_ptr<thornvale::Hero> Owner;
    ItemStrip* Strip = nullptr;
};

TEST_F(ItemStripTest, TheEquippedItemsFillTheSlotsInOrderAndATapEatsASupply) {
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Sword", "RedApple", "Carrot"}));
    Tap("Sword");
    EXPECT_FLOAT_EQ(Battle.Hero->State->Stamina, 50);
    EXPECT_EQ(Owner->Equipped.size(), 3u);
    Tap("RedApple");
    EXPECT_FLOAT_EQ(Battle.Hero->State->Stamina, 60);
    EXPECT_EQ(Owner->Equipped[1]->Count, 1);
    Tap("RedApple");
    EXPECT_FLOAT_EQ(Battle.Hero->State->Stamina, 70);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Sword", "Carrot"}));
    ASSERT_EQ(Owner->Equipped.size(), 2u);
    EXPECT_EQ(Owner->Equipped[0]->Id, "Sword");
}

TEST_F(ItemStripTest, TheStripFollowsTheEquippedListAndHoldsSixStacks) {
    // The training hands the hero food without a word to the strip.
    for (const char* id : {"Beet", "Potato", "Cabbage", "Bread", "Stew"})
        Owner->Equipped.push_back(std::make_shared<Item>(id, 1));
    Frame();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Sword", "RedApple", "Carrot", "Beet", "Potato", "Cabbage"}));
    Owner->Equipped[2]->Count = 5;
    Frame();
    EXPECT_EQ(CountOf("Carrot"), "5");
    // A dead hero eats nothing and keeps the food.
    Battle.Hero->State->Health = 0;
    Tap("Carrot");
    EXPECT_EQ(Owner->Equipped[2]->Count, 5);
}

}  // namespace
}  // namespace thornvale::testing
