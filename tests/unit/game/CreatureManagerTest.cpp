// The creature factory's data side: level scaling of base records and generated humanoids.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/RecordJson.h"
#include "game/battle/CreatureManager.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

// Both base records share one set of stats and differ in Id and Humanoid. The appearance table
// starts empty, so a test adds just the look it needs.
class CreatureManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& e = GameParams::Instance->EnemyBalance;
        // At 100 a curve leaves its value at 100 %, so apart from the damage spread the tests see
        // plain base values until they replace a curve.
        for (auto* curve : {&e.Health, &e.Resistance, &e.Damage, &e.Speed, &e.Exp, &e.DropChance, &e.DropQuantity})
            *curve = Dependency(100, 100, 10, 1);
        auto wolf = std::make_shared<CreatureState>();
        wolf->Id = "Wolf";
        wolf->HealthMax = 80;
        wolf->Damage = {Damage(10, ElementId::Physic), Damage(20, 30, ElementId::Fire)};
        wolf->Resistance = {ElementValue(5, ElementId::Physic)};
        wolf->Speed = 100;
        wolf->Exp = 20;
        wolf->Range = 7;
        wolf->DropItems = {ItemReward("WolfSkin", 1, 3, 30)};
        // A copy in an object of its own: renaming it leaves the wolf alone, and the goblin keeps
        // the Range of 7 that is checked later.
        auto goblin = std::make_shared<CreatureState>(*wolf);
        goblin->Id = "Goblin";
        goblin->Humanoid = true;
        GameParams::Instance->Creatures = std::vector{wolf, goblin};
        HumanoidAppearanceTable::Instance = std::make_shared<HumanoidAppearanceTable>();
    }
    void TearDown() override {
        // The table is static and would outlast the test if it were not dropped here.
        HumanoidAppearanceTable::Instance.reset();
        GameFixture::TearDown();
    }

    // Adds one look with a single choice in each filled list, so those draws are fixed. The table
    // shares ownership of the entry, so the returned reference stays good for changes after the
    // push. A second call with the same id adds a second entry, which CreateHumanoid rejects.
    HumanoidAppearance& AddAppearance(const std::string& id) {
        auto a = std::make_shared<HumanoidAppearance>();
        a->Id = id;
        a->Bodies = {"HumanPants"};
        // 250 and 5 lie within 20 of the ends of the channel range, so a jitter of 20 can reach
        // both clamps; 100 stays clear of them.
        a->BodyColors = {{250, 5, 100, 255}};
        a->HairColors = {{100, 100, 100, 255}};
        a->EyesColors = {{1, 2, 3, 255}};
        HumanoidAppearanceTable::Instance->Humanoids.push_back(a);
        return *a;
    }
};

TEST_F(CreatureManagerTest, AtCurvesOf100OnlyTheDamageSpreadChanges) {
    auto s = CreatureManager::PrepareState("Wolf", 3, 1);
    EXPECT_EQ(s->HealthMax, 80);
    EXPECT_EQ(s->Health, 80.0f);
    // Minima at 95 %, maxima at 105 %, in 32-bit float: 9.5 goes to the even 10, and 105 % of 30
    // is a hair under 31.5.
    EXPECT_EQ(s->Damage, (std::vector{Damage(10, 10, ElementId::Physic), Damage(19, 31, ElementId::Fire)}));
    EXPECT_EQ(s->Resistance, std::vector{ElementValue(5, ElementId::Physic)});
    EXPECT_EQ(s->Team, 1);
    EXPECT_EQ(s->Exp, 20);
    EXPECT_EQ(s->Range, 7);
    EXPECT_EQ(s->DropItems, std::vector{ItemReward("WolfSkin", 1, 3, 30)});
}

TEST_F(CreatureManagerTest, CurvesScaleEachValueAndDropMinimaRoundDown) {
    auto& e = GameParams::Instance->EnemyBalance;
    e.Health = Dependency(250, 250, 10, 1);
    e.Damage = Dependency(200, 200, 10, 1);
    e.Resistance = Dependency(50, 50, 10, 1);
    e.DropQuantity = Dependency(150, 150, 10, 1);
    e.DropChance = Dependency(110, 110, 10, 1);
    auto s = CreatureManager::PrepareState("Wolf", 0, 2);
    EXPECT_EQ(s->HealthMax, 200);
    // 10 at 200 % is 20, and the spread takes 95 % and 105 % of that: 19 and 21.
    EXPECT_EQ(s->Damage[0], Damage(19, 21, ElementId::Physic));
    EXPECT_EQ(s->Resistance[0].Value, 2);                          // 2.5 to even
    EXPECT_EQ(s->DropItems[0], ItemReward("WolfSkin", 1, 4, 33));  // floor(1.5) and round(4.5)
}

TEST_F(CreatureManagerTest, PreparedStatesAreIndependentOfTheBase) {
    auto first = CreatureManager::PrepareState("Wolf", 0, 1);
    // This change to the first result must not show in the next state built from the same record.
    first->Damage[0].Min = 999;
    auto second = CreatureManager::PrepareState("Wolf", 0, 1);
    EXPECT_EQ(second->Damage[0].Min, 10);
    // Health is filled from HealthMax in the prepared copy alone; the base keeps its 0.
    EXPECT_EQ((*GameParams::Instance->Creatures)[0]->Health, 0.0f);
    try {
        CreatureManager::PrepareState("Bat", 0, 1);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Creature params missed: Bat.");
    }
}

TEST_F(CreatureManagerTest, MonstersAndHumanoidsCarryTheirKind) {
    AddAppearance("Goblin");
    auto wolf = CreatureManager::CreateMonster("Wolf", 2, 1);
    EXPECT_EQ(wolf->Prefab, "Wolf");
    EXPECT_EQ(wolf->Level, 2);
    EXPECT_TRUE(wolf->Male);
    EXPECT_FALSE(wolf->Humanoid);
    EXPECT_EQ(wolf->State->HealthMax, 80);

    // A monster's prefab is named after its id, while this humanoid gets the Dummy prefab, its
    // race from the id and its looks from the table.
    auto goblin = CreatureManager::CreateHumanoid("Goblin", 4, 1, false);
    EXPECT_EQ(goblin->Prefab, "Dummy");
    EXPECT_EQ(goblin->Race, Race::Goblin);
    EXPECT_TRUE(goblin->Humanoid);
    EXPECT_EQ(goblin->Level, 4);
    EXPECT_EQ(goblin->State->Range, 7);
    EXPECT_EQ(goblin->Appearance().Hair, "");  // an empty list gives none

    auto talking = CreatureManager::CreateHumanoid("Goblin", 4, 2, true);
    // With the last argument true the state is a default one with just the team set, not the
    // Goblin record. Comparing the JSON covers each field written there in one go.
    EXPECT_EQ(engine::ToJson(*talking->State), engine::ToJson([] {
                  CreatureState s;
                  s.Team = 2;
                  return s;
              }()));
    EXPECT_THROW(CreatureManager::CreateHumanoid("Orc", 0, 1, false), std::runtime_error);
    AddAppearance("Goblin");
    // Two entries with one id are a logic_error, unlike the runtime_error for an unknown id.
    EXPECT_THROW(CreatureManager::CreateHumanoid("Goblin", 0, 1, false), std::logic_error);
}

TEST_F(CreatureManagerTest, HairAndBodyColoursJitterWithinTheirFactorsAndEyesKeepTheirs) {
    auto& a = AddAppearance("Goblin");
    a.HairColorRandFactor = 10;
    a.BodyColorRandFactor = 20;
    a.EyesColorRandFactor = 50;
    // A fixed seed repeats the same draws in each run, so the range checks below do not depend on
    // luck.
    engine::Random::InitState(42);
    int hairMin = 255, hairMax = 0;
    for (int i = 0; i < 400; ++i) {
        auto look = CreatureManager::CreateHumanoid("Goblin", 0, 1, true)->Appearance();
        for (auto channel : {look.HairColor.r, look.HairColor.g, look.HairColor.b}) {
            hairMin = std::min<int>(hairMin, channel);
            hairMax = std::max<int>(hairMax, channel);
        }
        EXPECT_GE(look.BodyColor.r, 230);  // 250 + up to ±20, clamped at 255
        EXPECT_LE(look.BodyColor.g, 25);   // 5 + up to ±20, clamped at 0
        EXPECT_GE(look.BodyColor.b, 80);
        EXPECT_LE(look.BodyColor.b, 120);
        // The factor of 50 set above has no influence: the eyes come out exactly as listed.
        EXPECT_EQ(look.EyesColor, (engine::Color32{1, 2, 3, 255}));
        EXPECT_EQ(look.HairColor.a, 255);
    }
    EXPECT_GE(hairMin, 90);
    EXPECT_LE(hairMax, 110);
    EXPECT_LT(hairMin, 95);  // the whole range is used
    EXPECT_GT(hairMax, 105);
}

TEST_F(CreatureManagerTest, AnEmptyEquipmentIdIsAChanceOfWearingNothing) {
    auto& a = AddAppearance("Goblin");
    a.Armors = {"Rags"};
    // The empty id is one of two choices, so about 100 of the 200 goblins should get a cap. The
    // bounds of 70 and 130 leave about four standard deviations (√50 ≈ 7) on each side.
    a.Helmets = {"", "Cap"};
    a.Weapons = {"Club"};
    engine::Random::InitState(7);
    int helmets = 0;
    for (int i = 0; i < 200; ++i) {
        auto goblin = CreatureManager::CreateHumanoid("Goblin", 0, 1, true);
        std::vector<std::string> ids;
        for (const auto& item : goblin->Equipped) ids.push_back(item->Id);
        if (ids.size() == 3) {
            EXPECT_EQ(ids, (std::vector<std::string>{"Rags", "Cap", "Club"}));
            ++helmets;
        } else {
            EXPECT_EQ(ids, (std::vector<std::string>{"Rags", "Club"}));
        }
    }
    EXPECT_GT(helmets, 70);
    EXPECT_LT(helmets, 130);
}

}  // namespace
}  // namespace thornvale
