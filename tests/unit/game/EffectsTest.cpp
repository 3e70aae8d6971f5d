// Status effects ticking frame by frame, and eating from the item strip with and without Gluttony.

#include <gtest/gtest.h>

#include "game/battle/Bag.h"
#include "unit/game/BattleFixture.h"

namespace thornvale::testing {
namespace {

// The tests build effects by hand and mostly call Tick with their own times, so the results do not
// depend on the engine's clock.
class EffectsTest : public BattleFixture {
protected:
    // Frames of dt from game time start: the unit's health after each.
    std::vector<float> Trace(Creature& unit, float start, float dt, int frames) {
        std::vector<float> health;
        for (int k = 0; k < frames; ++k) {
            Effects::Tick(dt, start + static_cast<float>(k) * dt);
            health.push_back(unit.State->Health);
        }
        return health;
    }

    // Duration and end are separate on purpose: value / duration gives the rate per second, while
    // the end time decides when the effect is removed. The empty last field means no icon.
    static Effect Over(PropertyId id, const std::string& value, float duration, float end) {
        return {Property(id, value), duration, end, {}};
    }
};

TEST_F(EffectsTest, PoisonDrainsEvenlyButNeverKills) {
    auto& unit = MakeUnit(Monster(100));
    unit.State->Health = 20;
    unit.State->Effects = {Over(PropertyId::Damage, "30/Poison", 3, 3)};
    // 10 per second in quarter-second frames: 17.5, 15, …, then held at 1.
    auto health = Trace(unit, 0.25f, 0.25f, 12);
    EXPECT_FLOAT_EQ(health[0], 17.5f);
    EXPECT_FLOAT_EQ(health[5], 5);
    EXPECT_FLOAT_EQ(health[7], 1);
    EXPECT_FLOAT_EQ(health[10], 1);
    // Expired at game time 3 (frame 11) and removed in that frame.
    EXPECT_TRUE(unit.State->Effects.empty());
}

TEST_F(EffectsTest, ARestoringEffectStopsAtTheMaximumAndNeverLowersAValueAboveIt) {
    auto& unit = MakeUnit(Monster(100));
    unit.State->Health = 80;
    unit.State->StaminaMax = 50;
    unit.State->Stamina = 60;  // above its maximum after an eaten apple
    unit.State->Effects = {Over(PropertyId::HealthRestore, "50", 10, 10),
                           Over(PropertyId::StaminaRestore, "20", 10, 10)};
    // 50 over 10 seconds is 5 per second. The stamina of 60 is already above its maximum of 50: it
    // gains nothing, and it is not cut back to 50 either.
    auto health = Trace(unit, 0, 1, 6);
    EXPECT_EQ(health, (std::vector<float>{85, 90, 95, 100, 100, 100}));
    EXPECT_FLOAT_EQ(unit.State->Stamina, 60);
}

TEST_F(EffectsTest, ALoweringEffectStopsAtOneHealthAndZeroStamina) {
    auto& unit = MakeUnit(Monster(100));
    unit.State->Health = 3;
    unit.State->StaminaMax = 50;
    unit.State->Stamina = 2;
    unit.State->Effects = {Over(PropertyId::HealthRestore, "-40", 4, 4), Over(PropertyId::StaminaRestore, "-40", 4, 4)};
    // -40 over 4 seconds is -10 in this one second, more than either value has left. Health stops
    // at 1, because effects do not kill, and stamina at 0.
    Effects::Tick(1, 0);
    EXPECT_FLOAT_EQ(unit.State->Health, 1);
    EXPECT_FLOAT_EQ(unit.State->Stamina, 0);
}

TEST_F(EffectsTest, AnEffectWithoutDurationActsOnceWithTheSameLimits) {
    auto& unit = MakeUnit(Monster(100));
    // The end time of 50 lies far ahead, so it is the missing duration that makes both act in full
    // and leave in the first tick. The 500 are held at 1 health like any other poison.
    unit.State->Effects = {Over(PropertyId::Damage, "500/Poison", 0, 50), Over(PropertyId::HealthRestore, "0", 0, 50)};
    Effects::Tick(0.25f, 0);
    EXPECT_FLOAT_EQ(unit.State->Health, 1);
    EXPECT_TRUE(unit.State->Effects.empty());
    Effects::Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(unit.State->Health, 1);
}

TEST_F(EffectsTest, EffectsOfADeadUnitStayAsTheyAre) {
    auto& unit = MakeUnit(Monster(100));
    unit.State->Health = 0;
    // Already past its end time at the tick of 5, yet it is neither removed nor applied, so a
    // restoring effect cannot bring a dead unit back.
    unit.State->Effects = {Over(PropertyId::HealthRestore, "50", 1, 0)};
    Effects::Tick(1, 5);
    EXPECT_FLOAT_EQ(unit.State->Health, 0);
    EXPECT_EQ(unit.State->Effects.size(), 1u);
}

TEST_F(EffectsTest, AnExpiredEffectTakesItsIconAndLeavesTheOthers) {
    auto& unit = MakeUnit(Monster(100));
    auto& icon = unit.Status->AddEffect(nullptr);
    auto expiring = Over(PropertyId::HealthRestore, "4", 1, 2);
    expiring.Instance = icon.GetGameObject();
    unit.State->Effects = {expiring, Over(PropertyId::StaminaRestore, "4", 1, 9)};
    // Before the end time of 2 both stay. The next tick is at exactly 2, which already counts as
    // expired.
    Effects::Tick(0.5f, 1.5f);
    EXPECT_EQ(unit.State->Effects.size(), 2u);
    Effects::Tick(0.5f, 2);
    ASSERT_EQ(unit.State->Effects.size(), 1u);
    EXPECT_EQ(unit.State->Effects[0].Property.Id, PropertyId::StaminaRestore);
    // The local copy of the handle comes up empty because the icon object itself was destroyed,
    // not just taken out of the list.
    EXPECT_FALSE(expiring.Instance.Get());
}

TEST_F(EffectsTest, TheComponentTicksEveryFrameOnTheGameClock) {
    auto& unit = MakeUnit(Monster(100));
    unit.State->Health = 50;
    float now = engine::Time::GameTime();
    // The end lies 100 seconds ahead so that the effect cannot expire during the test.
    unit.State->Effects = {Over(PropertyId::HealthRestore, "16", 1, now + 100)};
    Frames(4);  // 4 × 1/16 s at 16 per second
    EXPECT_FLOAT_EQ(unit.State->Health, 54);
}

// Adds a hero with four items in the strip. His stamina of 96 out of 100 leaves room for 4, which
// the Gluttony numbers build on.
class BagTest : public EffectsTest {
protected:
    BagTest() {
        AddSupply("RedApple", {Property(PropertyId::StaminaRestore, 10)});
        // Duration is a setting for the other two properties, so this potion yields two effects
        // and not three.
        AddSupply("Potion", {Property(PropertyId::HealthRestore, 50), Property(PropertyId::Duration, 10),
                             Property(PropertyId::StaminaRestore, 20)});
        AddSupply("BadMushroom", {Property(PropertyId::HealthRestore, -30)});
        auto sword = std::make_shared<ItemParams>();
        sword->Id = "Sword";
        sword->Type = ItemType::Weapon;
        GameParams::Instance->Items->push_back(sword);
        // Percent added to what is eaten, one entry for each skill level from 0.
        GameParams::Instance->Skills[SkillId::Gluttony].Effect = {20};

        auto state = Monster(100, 0);
        state.StaminaMax = 100;
        state.Stamina = 96;
        auto& hero = MakeUnit(state, "Hero");
        Hero = &hero;
        Battle.Hero = &hero;
        // The namespace is needed because the member Hero, the unit in battle, hides the type of
        // that name here.
        Owner = std::make_shared<thornvale::Hero>();
        Owner->Equipped = {std::make_shared<Item>("RedApple", 2), std::make_shared<Item>("Potion", 1),
                           std::make_shared<Item>("BadMushroom", 1), std::make_shared<Item>("Sword", 1)};
        Profile::LoadHero(Owner);
        Bag::FindIcon = [](const ItemParams& params) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->Name = params.Path;
            return sprite;
        };
    }
    // FindIcon is static, so this test's function is taken out again.
    ~BagTest() override { Bag::FindIcon = nullptr; }

    void AddSupply(const std::string& id, std::vector<Property> properties) {
        auto params = std::make_shared<ItemParams>();
        params->Id = id;
        params->Path = "Supplies/" + id;
        params->Type = ItemType::Supply;
        params->Properties = std::move(properties);
        GameParams::Instance->Items->push_back(params);
    }

    // Level 0 is a learned skill, with the 20 % of index 0; without an entry the skill does not
    // count. The callback is set before the frame that starts the bag, and from then on it records
    // the size of the strip.
    Bag& StartBag(bool gluttony) {
        if (gluttony) Owner->Skills[SkillId::Gluttony] = 0;
        auto& bag = Scene().CreateObject("Bag").AddComponent<Bag>();
        bag.Equipment = [this](const std::vector<ItemPtr>& equipped) { StripSize = equipped.size(); };
        Frame();
        return bag;
    }

    // Gives null for an item that has been used up, which is how the potion test sees that the
    // last one is gone.
    ItemPtr Equipped(const std::string& id) const {
        for (const auto& item : Owner->Equipped)
            if (item->Id == id) return item;
        return nullptr;
    }

    StandInUnit* Hero = nullptr;
    std::shared_ptr<thornvale::Hero> Owner;
    std::size_t StripSize = 0;
};

TEST_F(BagTest, GluttonyMeasuresTheRoomFirstSoAnAppleMayOvershoot) {
    auto& bag = StartBag(true);
    EXPECT_TRUE(bag.Consume(Equipped("RedApple")));
    // round(1.2 × min(10, 4)) = round(4.8) = 5: one above the maximum.
    EXPECT_FLOAT_EQ(Hero->State->Stamina, 101);
    EXPECT_EQ(Popups(*Hero), (std::vector<Shown>{{"+5", "ColorRestore", 32}}));
    // One of two apples is left, so the item keeps its place and the strip still has four entries.
    EXPECT_EQ(Equipped("RedApple")->Count, 1);
    EXPECT_EQ(StripSize, 4u);
}

TEST_F(BagTest, AnItemWithADurationBecomesEffectsWithTheItemsIcon) {
    auto& bag = StartBag(true);
    float now = engine::Time::GameTime();
    EXPECT_TRUE(bag.Consume(Equipped("Potion")));
    auto& effects = Hero->State->Effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].Property.Id, PropertyId::HealthRestore);
    // 50 × 1.2 = 60 and 20 × 1.2 = 24. Unlike food eaten at once, an effect is not cut to the room
    // left: the stamina has room for only 4.
    EXPECT_EQ(effects[0].Property.ValueInt, 60);
    EXPECT_EQ(effects[1].Property.ValueInt, 24);
    EXPECT_FLOAT_EQ(effects[1].Duration, 10);
    EXPECT_FLOAT_EQ(effects[1].EndTime, now + 10);
    auto* icon = effects[0].Instance->GetComponent<CreatureEffect>();
    EXPECT_FALSE(icon->Icon.Get());  // the stand-in icon has no image element
    // The only potion is used up, so the item leaves the list altogether.
    EXPECT_EQ(Equipped("Potion"), nullptr);
    EXPECT_TRUE(Popups(*Hero).empty());
}

TEST_F(BagTest, ABadItemLowersHealthButNeverBelowOne) {
    auto& bag = StartBag(false);
    Hero->State->Health = 20;
    EXPECT_TRUE(bag.Consume(Equipped("BadMushroom")));
    EXPECT_FLOAT_EQ(Hero->State->Health, 1);
    // The popup shows the 20 health there was and not the item's 30, while the health itself stops
    // at 1.
    EXPECT_EQ(Popups(*Hero), (std::vector<Shown>{{"-20", "ColorDamage", 32}}));
}

TEST_F(BagTest, NothingIsEatenByADeadHeroAndNoWeaponEver) {
    RecordingTraining training;
    TrainingHooks::Instance = &training;
    auto& bag = StartBag(false);
    // The type decides here, since the hero is alive and the sword is in his strip.
    EXPECT_FALSE(bag.Consume(Equipped("Sword")));
    Hero->State->Health = 0;
    EXPECT_FALSE(bag.Consume(Equipped("RedApple")));
    // A refused meal uses up nothing and does not count for the training.
    EXPECT_EQ(Equipped("RedApple")->Count, 2);
    EXPECT_EQ(training.Consumed, 0);
    Hero->State->Health = 5;
    EXPECT_TRUE(bag.Consume(Equipped("RedApple")));
    EXPECT_EQ(training.Consumed, 1);
}

}  // namespace
}  // namespace thornvale::testing
