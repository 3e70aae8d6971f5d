#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/Hero.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

class HeroStatistics : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {{PropertyId::Damage, "10-20"}, {PropertyId::Speed, "120"}});
        AddParams("Dagger", ItemType::Weapon, ItemClass::Dagger,
                  {{PropertyId::Damage, "4-6"}, {PropertyId::CriticalChance, "5"}}, 0, 1);
        AddParams("Shield", ItemType::Shield, ItemClass::Heavy, {{PropertyId::Blocking, "20"}});
        AddParams("Ring", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::CriticalChance, "5"}});
        AddParams("Cap", ItemType::Helmet, ItemClass::Light, {{PropertyId::Resistance, "4"}, {PropertyId::Speed, "-5%"}});
        AddParams("Swordsman", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::SkillUp, "SwordMastery"}});
        hero = std::make_shared<Hero>();
    }

    const CreatureState& Update(bool reset = true) {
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

    hero->Skills = {{SkillId::Constitution, 1}, {SkillId::ConstitutionUp, 0}};
    EXPECT_EQ(Update().HealthMax, 580);  // 400 by 40 %, + 20
}

TEST_F(HeroStatistics, OverloadSlowsSpeedAndStaminaRecoveryPastHalfTheCapacity) {
    struct Case {
        int Weight, Speed, StaminaRecovery;
    };
    for (const auto& c : {Case{90, 75, 30}, Case{60, 100, 40}}) {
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
    EXPECT_EQ(s.SkillUp.at(SkillId::SwordMastery), 2);
    // Unlearned, the skill enters at level index 1 (20 %): 18-30 becomes 22-36.
    EXPECT_EQ(s.Damage[0], Damage(22, 36, ElementId::Physic));
}

TEST_F(HeroStatistics, CriticalChanceCountsOnlyFromADaggerWithoutAShield) {
    struct Case {
        std::vector<const char*> Items;
        int CriticalChance;
    };
    const Case cases[] = {{{"Ring"}, 5}, {{"Dagger"}, 10}, {{"Dagger", "Shield"}, 5}};
    for (const auto& c : cases) {
        hero->Equipped.clear();
        for (const char* id : c.Items) hero->Equipped.push_back(MakeItem(id));
        EXPECT_EQ(Update().CriticalChance, c.CriticalChance) << c.Items.size();
    }
}

TEST_F(HeroStatistics, AWeaponsSpeedReplacesWhatCameBefore) {
    hero->Equipped = {MakeItem("Sword"), MakeItem("Cap")};
    EXPECT_EQ(Update().Speed, 114);
    hero->Equipped = {MakeItem("Cap"), MakeItem("Sword")};
    EXPECT_EQ(Update().Speed, 120);
}

TEST_F(HeroStatistics, DaggerMasteryNeedsALevelIndexAtLeastTheDaggersLevel) {
    hero->Equipped = {MakeItem("Dagger")};
    hero->Skills = {{SkillId::DaggerMastery, 0}};
    auto plain = Update();
    EXPECT_EQ(plain.Damage[0], Damage(12, 16, ElementId::Physic));
    EXPECT_EQ(plain.CriticalChance, 10);

    hero->Skills = {{SkillId::DaggerMastery, 2}};
    const auto& s = Update();
    EXPECT_EQ(s.Damage[0], Damage(16, 21, ElementId::Physic));  // 12 + round(3.6), 16 + round(4.8)
    EXPECT_EQ(s.CriticalChance, 12);
}

TEST_F(HeroStatistics, LevelIndicesPastTheEffectTableAreSkippedAndTheLengthItselfUsesTheLast) {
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
    EXPECT_EQ(s.BlockingStamina, 24);  // round(1.5 × 22) = 33, by −10 % = 30, by −20 % = 24
}

TEST_F(HeroStatistics, MasteryOfTheCurrentHerosWeaponRaisesDamageAndSpeed) {
    hero->Equipped = {MakeItem("Sword")};
    hero->WeaponMastery["Sword"] = 0.5f;  // bonus round(10) = 10 %
    Profile::LoadHero(hero);
    const auto& s = Update();
    EXPECT_EQ(s.Damage[0], Damage(20, 33, ElementId::Physic));
    EXPECT_EQ(s.Speed, 132);
}

TEST_F(HeroStatistics, WithoutResetCurrentHealthIsKept) {
    Update();
    hero->State->Health = 12;
    hero->Skills = {{SkillId::ConstitutionUp, 0}};
    const auto& s = Update(false);
    EXPECT_EQ(s.Health, 12.0f);
    EXPECT_EQ(s.HealthMax, 420);
}

TEST_F(HeroStatistics, DataFaultsFailWithTheirMessage) {
    AddParams("BareCap", ItemType::Helmet, ItemClass::Light, {});
    hero->Equipped = {MakeItem("BareCap")};
    EXPECT_THROW(Update(), std::runtime_error);
    hero->Equipped = {MakeItem("Sword"), MakeItem("Dagger")};
    EXPECT_THROW(Update(), std::logic_error);
    hero->Equipped = {MakeItem("Sword9")};
    try {
        Update();
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Item params missed: Sword9");
    }
}

TEST_F(HeroStatistics, NegativeSpeedIsOnlyLogged) {
    AddParams("Anvil", ItemType::Jewelry, ItemClass::Ring, {{PropertyId::Speed, "-200%"}});
    hero->Equipped = {MakeItem("Anvil")};
    std::vector<std::string> errors;
    auto id = engine::Log::AddListener([&](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
    });
    EXPECT_EQ(Update().Speed, -100);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, std::vector<std::string>{"State.Speed < 0"});
}

}  // namespace
}  // namespace thornvale
