/*
 * Checks how a hero's statistics come out of base values, equipped items and learned skills. The
 * fixture registers a small set of items and makes an empty hero; a test then changes the hero's
 * equipment, skills or weapon mastery and calls Update, which recomputes the state and returns it.
 * Expected numbers are worked out from the base values (400 health, 8-10 damage, 120 capacity)
 * plus the fixture's items, so changing one item there moves the results of several tests. The
 * order of items and of skills matters, and weapon mastery needs the hero loaded into the profile.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/data/Hero.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

class HeroStatistics : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AddParams("Sword", ItemType::Weapon, ItemClass::Sword,
                  {{PropertyId::Damage, "10-20"}, {PropertyId::Speed, "120"}});
        // The final 1 is the item level that DaggerMastery's level index is measured against.
        // Together with the base 8-10 this dagger gives 12-16 damage.
        AddParams("Dagger", ItemType::Weapon, ItemClass::Dagger,
                  {{PropertyId::Damage, "4-6"}, {PropertyId::CriticalChance, "5"}}, 0, 1);
        // Must stay the third item registered: the overload test reaches it as Items[2] to change
        // its weight.
        AddParams("Shield", ItemType::Shield, ItemClass::Heavy, {{PropertyId::Blocking, "20"}});
        AddParams("Ring", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::CriticalChance, "5"}});
        AddParams("Cap", ItemType::Helmet, ItemClass::Light,
                  {{PropertyId::Resistance, "4"}, {PropertyId::Speed, "-5%"}});
        // The value of SkillUp is the name of a skill, so these two rings raise SwordMastery and
        // Speed without the hero having learned them.
        AddParams("Swordsman", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::SkillUp, "SwordMastery"}});
        AddParams("Speedster", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::SkillUp, "Speed"}});
        // These four share the sword's 10-20 damage, so each weapon mastery can be checked against
        // the same result, 18-30 raised to 22-36.
        for (auto [id, itemClass] : {std::pair{"Axe", ItemClass::Axe}, std::pair{"Mace", ItemClass::Blunt},
                                     std::pair{"Wand", ItemClass::Wand}, std::pair{"Bow", ItemClass::Bow}})
            AddParams(id, ItemType::Weapon, itemClass, {{PropertyId::Damage, "10-20"}});
        AddParams("Plate", ItemType::Armor, ItemClass::Heavy, {{PropertyId::Resistance, "10"}});
        AddParams("Leather", ItemType::Armor, ItemClass::Light, {{PropertyId::Resistance, "10"}});
        AddParams("Helm", ItemType::Helmet, ItemClass::Heavy, {{PropertyId::Resistance, "6"}});
        hero = std::make_shared<Hero>();
    }

    void Equip(const std::vector<const char*>& ids) {
        // Replaces the whole equipment and keeps the given order, which counts because items are
        // applied one after another.
        hero->Equipped.clear();
        for (const char* id : ids) hero->Equipped.push_back(MakeItem(id));
    }

    // The statistics skills change, by name; Damage and Resistance are the physical entries.
    static std::map<std::string, int> Statistics(const CreatureState& s) {
        // Plain numbers by name let two states be compared in one step. The values are copied, so
        // the map stays as it was when a later Update changes the state.
        return {{"HealthMax", s.HealthMax},
                {"StaminaMax", s.StaminaMax},
                {"StaminaRecovery", s.StaminaRecovery},
                {"Speed", s.Speed},
                {"WeightMax", s.WeightMax},
                {"Blocking", s.Blocking},
                {"BlockingStamina", s.BlockingStamina},
                {"EvasionStamina", s.EvasionStamina},
                {"CriticalChance", s.CriticalChance},
                {"CriticalBonus", s.CriticalBonus},
                {"Damage.Min", s.Damage.at(0).Min},
                {"Damage.Max", s.Damage.at(0).Max},
                {"Resistance", s.Resistance.at(0).Value}};
    }

    const CreatureState& Update(bool reset = true) {
        // With reset the current health is filled to the maximum, without it the health is kept.
        // The result refers into hero->State, so copy it if it has to outlast another Update.
        hero->UpdateState(0, reset);
        return *hero->State;
    }

    HeroPtr hero;
};

TEST_F(HeroStatistics, BareHeroGetsTheBaseValues) {
    const auto& s = Update();
    EXPECT_EQ(s.HealthMax, 400);
    EXPECT_EQ(s.StaminaMax, 300);
    EXPECT_EQ(s.StaminaRecovery, 40);
    ASSERT_EQ(s.Damage.size(), 1u);
    EXPECT_EQ(s.Damage[0], Damage(8, 10, ElementId::Physic));
    ASSERT_EQ(s.Resistance.size(), 1u);
    EXPECT_EQ(s.Resistance[0], ElementValue(0, ElementId::Physic));
    EXPECT_EQ(s.WeightMax, 120);
    EXPECT_EQ(s.Speed, 100);
    EXPECT_EQ(s.CriticalChance, 5);
    EXPECT_EQ(s.CriticalBonus, 50);
    EXPECT_EQ(s.EvasionStamina, 60);
    EXPECT_EQ(s.Health, 400.0f);
}

TEST_F(HeroStatistics, SkillsApplyInTheOrderLearned) {
    hero->Skills.Add(SkillId::ConstitutionUp, 0);
    hero->Skills.Add(SkillId::Constitution, 1);
    EXPECT_EQ(Update().HealthMax, 588);  // (400 + 20) by 40 %

    // The same two skills the other way round. A percentage works on the value reached so far, so
    // the skill container must keep the order of learning and not sort by id. Each Update also
    // starts from the base again, not from the 588 above.
    hero->Skills = {{SkillId::Constitution, 1}, {SkillId::ConstitutionUp, 0}};
    EXPECT_EQ(Update().HealthMax, 580);  // 400 by 40 %, + 20
}

// Each row: a skill at a level index with some equipment, and the statistics it changes from the
// same hero without it (the default skill table: at index 1 most effects are twice the first).
TEST_F(HeroStatistics, EachSkillChangesWhatItsEffectNamesAndNothingElse) {
    using S = SkillId;
    // Changed holds the final values, not differences; a statistic left out must equal that of the
    // same hero without the skill. An empty map therefore says that the skill changes none of
    // them.
    struct Case {
        SkillId Skill;
        int Level;
        std::vector<const char*> Items;
        std::map<std::string, int> Changed;
    };
    // Armour masteries count piece by piece. With Leather and Cap, 20 % of 10 adds 2 and 20 % of 4
    // adds round(0.8) = 1, so 14 becomes 17; with Plate and Cap only the cap counts, which gives
    // 15.
    const Case cases[] = {
        {S::ConstitutionUp, 1, {}, {{"HealthMax", 440}}},
        {S::StaminaUp, 1, {}, {{"StaminaMax", 310}}},
        {S::StaminaRecoveryUp, 1, {}, {{"StaminaRecovery", 44}}},
        {S::SpeedUp, 1, {}, {{"Speed", 108}}},
        {S::BlockingUp, 1, {"Sword", "Shield"}, {{"Blocking", 26}}},
        {S::BlockingUp, 1, {"Bow", "Shield"}, {}},  // only behind a melee weapon
        {S::HeavyLoadUp, 1, {}, {{"WeightMax", 130}}},
        {S::EvasionUp, 1, {}, {{"EvasionStamina", 54}}},
        {S::FocusUp, 1, {}, {{"CriticalChance", 9}}},
        {S::CriticalUp, 1, {}, {{"CriticalBonus", 70}}},
        {S::Constitution, 1, {}, {{"HealthMax", 560}}},
        {S::Stamina, 1, {}, {{"StaminaMax", 420}}},
        {S::StaminaRecovery, 2, {}, {{"StaminaRecovery", 46}}},
        {S::Speed, 1, {}, {{"Speed", 110}}},
        {S::HeavyLoad, 1, {}, {{"WeightMax", 168}}},
        // round(1.5 × 22) = 33, by −10 % = 30, by −20 % for the shield = 24.
        {S::Blocking, 0, {"Shield"}, {{"Blocking", 22}, {"BlockingStamina", 24}}},
        // round(1.5 × 24) = 36, by −15 % = 31, by −20 % = 25.
        {S::Blocking, 1, {"Shield"}, {{"Blocking", 24}, {"BlockingStamina", 25}}},
        {S::Evasion, 1, {}, {{"EvasionStamina", 75}}},
        {S::Wisdom, 1, {"Sword"}, {}},
        // 18–30 by 20 %: 18 + round(3.6), 30 + 6.
        {S::SwordMastery, 1, {"Sword"}, {{"Damage.Min", 22}, {"Damage.Max", 36}}},
        {S::SwordMastery, 1, {"Axe"}, {}},
        {S::AxeMastery, 1, {"Axe"}, {{"Damage.Min", 22}, {"Damage.Max", 36}}},
        {S::AxeMastery, 1, {"Sword"}, {}},
        {S::BluntMastery, 1, {"Mace"}, {{"Damage.Min", 22}, {"Damage.Max", 36}}},
        {S::BluntMastery, 1, {"Wand"}, {}},
        {S::WandMastery, 1, {"Wand"}, {{"Damage.Min", 22}, {"Damage.Max", 36}}},
        {S::WandMastery, 1, {"Mace"}, {}},
        {S::BowMastery, 1, {"Bow"}, {{"Damage.Min", 22}, {"Damage.Max", 36}}},
        {S::BowMastery, 1, {"Sword"}, {}},
        // The dagger is of item level 1: index 0 is below it.
        {S::DaggerMastery, 0, {"Dagger"}, {}},
        {S::DaggerMastery, 2, {"Dagger"}, {{"Damage.Min", 16}, {"Damage.Max", 21}, {"CriticalChance", 12}}},
        {S::DaggerMastery, 2, {"Sword"}, {}},
        // 10 + 6 by 20 %: round(12) − 10 and round(7.2) − 6 more.
        {S::HeavyArmorMastery, 1, {"Plate", "Helm"}, {{"Resistance", 19}}},
        {S::HeavyArmorMastery, 1, {"Leather", "Cap"}, {}},
        {S::LightArmorMastery, 1, {"Leather", "Cap"}, {{"Resistance", 17}, {"EvasionStamina", 54}}},
        // A heavy armour keeps the evasion cost; the light cap still gains.
        {S::LightArmorMastery, 1, {"Plate", "Cap"}, {{"Resistance", 15}}},
        {S::Fencing, 1, {"Sword"}, {{"CriticalChance", 9}}},
        {S::Fencing, 1, {"Axe"}, {{"CriticalChance", 9}}},
        {S::Fencing, 1, {"Sword", "Shield"}, {}},
        {S::Fencing, 1, {"Mace"}, {{"Damage.Min", 19}, {"Damage.Max", 31}}},
        {S::Fencing, 1, {"Wand", "Shield"}, {}},
        {S::Fencing, 1, {"Bow"}, {}},
        {S::Gluttony, 1, {"Sword"}, {}},
        {S::PowerSlash1H, 1, {"Sword"}, {}},
        {S::MortalBlow, 1, {"Sword"}, {}},
        {S::ChargedSlash, 1, {"Sword"}, {}},
        {S::ChargedShot, 1, {"Bow"}, {}},
        {S::Parry, 1, {"Sword"}, {}},
        {S::TripleStab, 1, {"Dagger"}, {}},
    };
    // Collects the skills that have a row; the loop at the end compares it with the enum's table,
    // so a newly added skill fails this test until it gets a row.
    std::set<SkillId> covered;
    for (const auto& c : cases) {
        std::string items;
        for (const char* id : c.Items) items += std::string(" ") + id;
        SCOPED_TRACE(engine::EnumName(c.Skill) + " at " + std::to_string(c.Level) + " with" + items);
        Equip(c.Items);
        hero->Skills.clear();
        // The baseline is taken with the row's items already on and the skills cleared, so what
        // the equipment does by itself is not taken for an effect of the skill.
        auto expected = Statistics(Update());
        for (const auto& [name, value] : c.Changed) {
            // Without this check a misspelt name would be added to the map by operator[] and show
            // up only as a confusing mismatch.
            ASSERT_TRUE(expected.contains(name)) << name;
            expected[name] = value;
        }
        hero->Skills = {{c.Skill, c.Level}};
        // Comparing the whole maps is what proves the "nothing else" part: a side effect on an
        // unlisted statistic fails the row.
        EXPECT_EQ(Statistics(Update()), expected);
        covered.insert(c.Skill);
    }
    for (const auto& [skill, name] : EnumTable(SkillId{})) EXPECT_TRUE(covered.contains(skill)) << name;
}

TEST_F(HeroStatistics, ANegativeStoredLevelCountsAsNotLearned) {
    auto stored = engine::ReadJsonText<Hero>(R"({"Skills":{"Speed":-1}})");
    hero = std::make_shared<Hero>(stored);
    EXPECT_EQ(Update().Speed, 100);
    // Equipment raises it as it raises a skill not learned: to level index 1.
    Equip({"Speedster"});
    // 110 is the base 100 by 10 %, the effect at level index 1. The stored -1 is not used as a
    // starting point for the raise.
    EXPECT_EQ(Update().Speed, 110);
}

TEST_F(HeroStatistics, OverloadSlowsSpeedAndStaminaRecoveryPastHalfTheCapacity) {
    struct Case {
        int Weight, Speed, StaminaRecovery;
    };
    // Half the capacity exactly changes nothing; a little more than half already slows.
    for (const auto& c : {Case{90, 75, 30}, Case{60, 100, 40}, Case{66, 95, 38}}) {
        (*GameParams::Instance->Items)[2]->Weight = c.Weight;  // the shield
        hero->Equipped = {MakeItem("Shield")};
        Engine::OverrideItemParams();
        const auto& s = Update();
        EXPECT_EQ(s.Speed, c.Speed) << c.Weight;
        EXPECT_EQ(s.StaminaRecovery, c.StaminaRecovery) << c.Weight;
    }
}

TEST_F(HeroStatistics, EquipmentRaisesASkillByOneLevelHoweverManyItemsNameIt) {
    hero->Equipped = {MakeItem("Sword"), MakeItem("Swordsman"), MakeItem("Swordsman")};
    const auto& s = Update();
    // SkillUp counts both rings, but the damage below is that of a single raise.
    EXPECT_EQ(s.SkillUp.at(SkillId::SwordMastery), 2);
    // Unlearned, the skill enters at level index 1 (20 %): 18-30 becomes 22-36.
    EXPECT_EQ(s.Damage[0], Damage(22, 36, ElementId::Physic));
}

TEST_F(HeroStatistics, CriticalChanceCountsOnlyFromADaggerWithoutAShield) {
    struct Case {
        std::vector<const char*> Items;
        int CriticalChance;
    };
    // The base chance is 5. The ring's 5 is ignored, the dagger's 5 makes 10, and a shield beside
    // the dagger takes it back to 5.
    const Case cases[] = {{{"Ring"}, 5}, {{"Dagger"}, 10}, {{"Dagger", "Shield"}, 5}};
    for (const auto& c : cases) {
        hero->Equipped.clear();
        for (const char* id : c.Items) hero->Equipped.push_back(MakeItem(id));
        EXPECT_EQ(Update().CriticalChance, c.CriticalChance) << c.Items.size();
    }
}

TEST_F(HeroStatistics, AWeaponsSpeedReplacesWhatCameBefore) {
    // The sword sets the speed to 120 and the cap after it takes 5 %, which leaves 114. In the
    // other order the cap's loss comes first and is wiped out by the sword's 120.
    hero->Equipped = {MakeItem("Sword"), MakeItem("Cap")};
    EXPECT_EQ(Update().Speed, 114);
    hero->Equipped = {MakeItem("Cap"), MakeItem("Sword")};
    EXPECT_EQ(Update().Speed, 120);
}

TEST_F(HeroStatistics, DaggerMasteryNeedsALevelIndexAtLeastTheDaggersLevel) {
    hero->Equipped = {MakeItem("Dagger")};
    hero->Skills = {{SkillId::DaggerMastery, 0}};
    // Index 0 is below the dagger's level 1, so these are the bare sums: 8-10 plus 4-6 damage, and
    // 5 plus 5 critical chance.
    auto plain = Update();
    EXPECT_EQ(plain.Damage[0], Damage(12, 16, ElementId::Physic));
    EXPECT_EQ(plain.CriticalChance, 10);

    hero->Skills = {{SkillId::DaggerMastery, 2}};
    const auto& s = Update();
    EXPECT_EQ(s.Damage[0], Damage(16, 21, ElementId::Physic));  // 12 + round(3.6), 16 + round(4.8)
    EXPECT_EQ(s.CriticalChance, 12);
}

TEST_F(HeroStatistics, LevelIndicesPastTheEffectTableAreSkippedAndTheLengthItselfUsesTheLast) {
    // Index 6 adds nothing and is not held to the last entry, while index 5, equal to the table's
    // length, still adds that entry's 100.
    hero->Skills = {{SkillId::ConstitutionUp, 6}};
    EXPECT_EQ(Update().HealthMax, 400);
    hero->Skills = {{SkillId::ConstitutionUp, 5}};
    EXPECT_EQ(Update().HealthMax, 500);
}

TEST_F(HeroStatistics, BlockingSkillScalesBlockingAndLowersItsStaminaTwiceWithAShield) {
    hero->Equipped = {MakeItem("Shield")};
    hero->Skills = {{SkillId::Blocking, 0}};
    const auto& s = Update();
    EXPECT_EQ(s.Blocking, 22);
    // The cost starts from the raised blocking, 22 and not 20, and the two reductions follow each
    // other: a single cut of 30 % would give 23.
    EXPECT_EQ(s.BlockingStamina, 24);  // round(1.5 × 22) = 33, by −10 % = 30, by −20 % = 24
}

TEST_F(HeroStatistics, MasteryOfTheCurrentHerosWeaponRaisesDamageAndSpeed) {
    hero->Equipped = {MakeItem("Sword")};
    hero->WeaponMastery["Sword"] = 0.5f;  // bonus round(10) = 10 %
    // The mastery bonus is tested for the profile's current hero, so loading comes before Update.
    // 18-30 by 10 % is 18 + round(1.8) and 30 + 3, and the sword's speed of 120 becomes 132.
    Profile::LoadHero(hero);
    const auto& s = Update();
    EXPECT_EQ(s.Damage[0], Damage(20, 33, ElementId::Physic));
    EXPECT_EQ(s.Speed, 132);
}

TEST_F(HeroStatistics, WithoutResetCurrentHealthIsKept) {
    // Fills the state first, so that there is a current health to overwrite. The second Update
    // then raises the maximum to 420 and must leave the 12 alone.
    Update();
    hero->State->Health = 12;
    hero->Skills = {{SkillId::ConstitutionUp, 0}};
    const auto& s = Update(false);
    EXPECT_EQ(s.Health, 12.0f);
    EXPECT_EQ(s.HealthMax, 420);
}

TEST_F(HeroStatistics, DataFaultsFailWithTheirMessage) {
    // A light helmet without properties, unlike the Cap, which has a resistance. This fault and
    // the two weapons worn together below throw different exception types, so one cannot pass for
    // the other.
    AddParams("BareCap", ItemType::Helmet, ItemClass::Light, {});
    hero->Equipped = {MakeItem("BareCap")};
    EXPECT_THROW(Update(), std::runtime_error);
    hero->Equipped = {MakeItem("Sword"), MakeItem("Dagger")};
    EXPECT_THROW(Update(), std::logic_error);
    hero->Equipped = {MakeItem("Sword9")};
    try {
        Update();
        // Reached only if Update did not throw; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Item params missed: Sword9");
    }
}

TEST_F(HeroStatistics, NegativeSpeedIsOnlyLogged) {
    // The base 100 by -200 % is -100. The value is kept as it is, not raised to zero, and one
    // error is logged.
    AddParams("Anvil", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::Speed, "-200%"}});
    hero->Equipped = {MakeItem("Anvil")};
    std::vector<std::string> errors;
    auto id = engine::Log::AddListener([&](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
    });
    EXPECT_EQ(Update().Speed, -100);
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, std::vector<std::string>{"State.Speed < 0"});
}

}  // namespace
}  // namespace thornvale
