/*
 * Checks the small building blocks of the game's data: rounding, damage, values that grow with the
 * level, enum names, and the records for heroes, items and quests. The number tests pin exact
 * results, because the other records are built on the same rounding. The record tests show which
 * fields survive a copy through JSON and which are worked out from others. Only the tests on
 * RecordsWithItems use the game fixture, for its item helpers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "game/RecordJson.h"
#include "game/common/Extensions.h"
#include "game/common/Numbers.h"
#include "game/data/Dependency.h"
#include "game/data/ItemReward.h"
#include "game/data/Quest.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

TEST(Numbers, RoundsHalvesToEvenInSinglePrecision) {
    EXPECT_EQ(Round(2.5f), 2);
    EXPECT_EQ(Round(3.5f), 4);
    EXPECT_EQ(Round(-2.5f), -2);
    EXPECT_EQ(Round(5 * 0.7f), 4);  // 3.5f in single precision; 3.4999… in double
    // 33 less 10 percent is 29.7, which rounds to 30.
    EXPECT_EQ(ScaleByPercent(33, -10), 30);
    EXPECT_EQ(IncreaseByPercent(5, 50), 7);  // 5 + round(2.5)
}

TEST(Numbers, FloatsBeyondTheIntegerRangeGiveItsEndsAndNeverWrap) {
    // Converting a float outside the range of int is undefined in C++, so the limits have to be
    // applied before the cast. Not-a-number has no nearer end and becomes 0.
    EXPECT_EQ(Round(3e9f), 2147483647);
    EXPECT_EQ(Round(2147483648.0f), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one plain int literal.
    EXPECT_EQ(Round(-3e9f), -2147483647 - 1);
    EXPECT_EQ(Round(std::numeric_limits<float>::infinity()), 2147483647);
    EXPECT_EQ(Round(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Round(2147483520.0f), 2147483520);  // the largest float below 2^31 stays as it is
    EXPECT_EQ(Floor(-1e10f), -2147483647 - 1);
    // Doubling gives 4000000000, which is above the largest int and stops there.
    EXPECT_EQ(ScaleByPercent(2000000000, 100), 2147483647);
    EXPECT_EQ(IncreaseByPercent(2000000000, 100), 2147483647);
}

TEST(Damage, IncRoundsEachEndOnItsOwn) {
    Damage damage(3, 5, ElementId::Physic);
    // The increase is rounded and not the sum: 3 + round(1.5) is 5 and 5 + round(2.5) is 7.
    // Rounding 4.5 as a whole would give 4.
    damage.Inc(50);
    EXPECT_EQ(damage, Damage(5, 7, ElementId::Physic));
    // Here too the added part is rounded first: 5 + 2 and 7 + 2. Rounding the sums 6.5 and 8.5
    // would give 6 and 8.
    damage.Add(1.5f);
    EXPECT_EQ(damage, Damage(7, 9, ElementId::Physic));
}

TEST(Damage, TextFormsCarryTheElementColour) {
    EXPECT_EQ(Damage(8, 10, ElementId::Physic).ToString(), "<color=#FFFFFF>8-10</color>");
    EXPECT_EQ(Damage(4, ElementId::Physic).ToString(), "<color=#FFFFFF>4</color>");
    EXPECT_EQ(ElementValue(15, ElementId::Physic).ToString(), "<color=#FFFFFF>15</color>");
}

TEST(Dependency, EvaluatesAndExtrapolates) {
    // Ten levels run from 0 to 9, so a step is 1200 / 9, about 133.33. Level 12 lies beyond the
    // end and goes on along the same line: 200 + 12 * 133.33 is 1800.
    Dependency health(200, 1400, 10, 1);
    EXPECT_FLOAT_EQ(health.Evaluate(0), 200);
    EXPECT_NEAR(health.Evaluate(1), 333.333f, 0.001f);
    EXPECT_FLOAT_EQ(health.Evaluate(9), 1400);
    EXPECT_FLOAT_EQ(health.Evaluate(12), 1800);
    EXPECT_FLOAT_EQ(Dependency(5, 9, 1, 1).Evaluate(3), 5);  // one level: no slope, no division by zero
}

TEST(ItemReward, CountsStayWithinTheRange) {
    engine::Random::InitState(7);
    std::set<int> counts;
    // The seed is fixed, so the 200 draws are the same on each run. The set then shows that both
    // ends of the range can occur and nothing outside it does.
    for (int i = 0; i < 200; ++i) counts.insert(ItemReward("Gold", 2, 4, 100).ToItem()->Count);
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
}

TEST(Extensions, ToEnumTakesTheFirstValueForAnEmptyTextAndRejectsUnknownNames) {
    EXPECT_EQ(Extensions::ToEnum<SkillId>(""), SkillId::ConstitutionUp);
    EXPECT_EQ(Extensions::ToEnum<ItemRarity>(""), ItemRarity::Legacy);
    EXPECT_EQ(Extensions::ToEnum<SkillId>("Parry"), SkillId::Parry);
    // Names are compared with their case, so "parry" is unknown and does not fall back to the
    // first value.
    EXPECT_THROW(Extensions::ToEnum<SkillId>("parry"), std::invalid_argument);
}

TEST(Skill, BuildsItsEffectTableFromABaseEffect) {
    // A base of 20 with a highest level of 4 gives five entries, for levels 0 to 4: 20 times 1 up
    // to 20 times 5.
    EXPECT_EQ(Skill(SkillId::ConstitutionUp, 20, 4).Effect, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(Skill().PriceFactor, 100);
}

class RecordsWithItems : public GameFixture {};

TEST_F(RecordsWithItems, HeroCloneHasNoStateAndNoBoosters) {
    AddParams("Apple", ItemType::Supply, ItemClass::Food, {});
    Hero hero;
    hero.Nickname = "Ivan";
    hero.Skills = {{SkillId::Speed, 2}, {SkillId::Blocking, 0}};
    hero.WeaponMastery["Sword"] = 0.25f;
    hero.Boosters = {MakeItem("Apple")};
    // Fills State, so the null in the copy shows that it was dropped and not merely absent from
    // the start.
    hero.UpdateState(0, true);
    auto copy = hero.JsonClone();
    EXPECT_EQ(copy->State, nullptr);
    EXPECT_TRUE(copy->Boosters.empty());
    EXPECT_EQ(copy->Nickname, "Ivan");
    EXPECT_EQ(copy->Skills, hero.Skills);
    EXPECT_EQ(copy->WeaponMastery, hero.WeaponMastery);
}

TEST_F(RecordsWithItems, CreatureStateCloneDropsSkillUpAndEffects) {
    CreatureState state;
    state.HealthMax = 50;
    state.SkillUp[SkillId::Parry] = 1;
    state.Effects.emplace_back();
    auto copy = state.JsonClone();
    EXPECT_EQ(copy->HealthMax, 50);
    EXPECT_TRUE(copy->SkillUp.empty());
    EXPECT_TRUE(copy->Effects.empty());
    // The test never sets Dead: it is derived when the state is written.
    EXPECT_EQ(engine::ToJson(state)["Dead"], true);
}

TEST_F(RecordsWithItems, WeaponIsTheSingleEquippedWeapon) {
    AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {});
    AddParams("Cap", ItemType::Helmet, ItemClass::Light, {});
    HumanoidParams humanoid;
    humanoid.Equipped = {MakeItem("Cap")};
    // No weapon is an ordinary case and gives null, while two are an error and throw, even when
    // both have the same id.
    EXPECT_EQ(humanoid.Weapon(), nullptr);
    humanoid.Equipped.push_back(MakeItem("Sword"));
    EXPECT_EQ(humanoid.Weapon()->Id, "Sword");
    humanoid.Equipped.push_back(MakeItem("Sword"));
    EXPECT_THROW(humanoid.Weapon(), std::logic_error);
}

TEST_F(RecordsWithItems, QuestsCompleteOnHeldItemsOrCompletedLocations) {
    // Completed takes no profile and reads the shared one, so it must be set before the first
    // question.
    Profile::Instance = std::make_shared<Profile>();
    Quest collect;
    collect.Type = QuestType::CollectItems;
    collect.SetItems({MakeItem("Carrot", 3)});
    Profile::Instance->Items = {MakeItem("Carrot", 2)};
    EXPECT_FALSE(collect.Completed());
    Profile::Instance->Items = {MakeItem("Carrot", 3)};
    EXPECT_TRUE(collect.Completed());
    collect.Meta = "[]";
    EXPECT_TRUE(collect.Completed());

    Quest reach;
    reach.Type = QuestType::CompleteLocation;
    reach.Meta = "Forest.Main.2";
    EXPECT_FALSE(reach.Completed());
    Profile::Instance->Statistics.Locations.push_back(std::make_shared<LocationStatistics>("Forest.Main.2", true));
    EXPECT_TRUE(reach.Completed());

    // A type without a rule throws, so that a bad value is not taken for an unfulfilled quest.
    reach.Type = static_cast<QuestType>(7);
    EXPECT_THROW(reach.Completed(), std::logic_error);
}

TEST(ItemParams, LocalizedNameFallsBackToEnglishThenLogsTheMiss) {
    ItemParams params;
    params.Id = "Cap";
    params.Localization = {{"English", "Cap"}, {"Russian", "Шапка"}};
    EXPECT_EQ(params.GetLocalizedName("Russian"), "Шапка");
    // There is no German name, so the English one is used. Once the table is empty, a fixed text
    // takes its place and the caller never gets an empty name.
    EXPECT_EQ(params.GetLocalizedName("German"), "Cap");
    params.Localization.clear();
    EXPECT_EQ(params.GetLocalizedName("German"), "Translation missed");
    params.Level = 2;
    // Grade is derived from Level on writing: level 2 gives "C".
    EXPECT_EQ(engine::ToJson(params)["Grade"], "C");
}

}  // namespace
}  // namespace thornvale
