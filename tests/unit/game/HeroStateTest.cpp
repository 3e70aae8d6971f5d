// The hero panel's lines: formats, the comparison colours, the overload and booster colours and the
// trader's short panel.

#include <gtest/gtest.h>

#include "engine/core/Localization.h"
#include "game/interface/elements/HeroState.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

// Supplies one plain creature state that the tests copy and change field by field, so a coloured
// value can be traced to the field that was changed.
class HeroStateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Localization::Parse("Key,English\nTime.Seconds,s\n");
        base.HealthMax = 100;
        base.StaminaMax = 300;
        base.StaminaRecovery = 40;
        base.StaminaRecoveryInBlock = -50;
        base.Fatigue = 20;
        // Weights are held in tenths of what the panel shows: a WeightMax of 200 is printed as
        // "20.0".
        base.Weight = 0;
        base.WeightMax = 200;
        base.Damage = {Damage(8, 10, ElementId::Physic)};
        base.Resistance = {ElementValue(0, ElementId::Physic)};
        base.EvasionStamina = 60;
        base.Speed = 100;
    }
    void TearDown() override {
        engine::Localization::Parse("");
        GameFixture::TearDown();
    }

    // Returns the first line with that key. A missing line gives "(absent)", so a failed check
    // shows what is wrong instead of ending in an exception.
    static std::string Value(const std::vector<HeroState::Line>& lines, const std::string& key) {
        for (const auto& line : lines)
            if (line.Key == key) return line.Value;
        return "(absent)";
    }

    CreatureState base;
};

TEST_F(HeroStateTest, ComparisonsShowTheNewValueInTheColourOfTheChange) {
    // HigherIsBetter decides what a rise means: 100 to 120 is green where more is good, 20 to 25
    // is orange where less is good. Equal values give one plain number without an arrow, also
    // below zero.
    struct Case {
        float A, B;
        bool HigherIsBetter;
        const char* Expected;
    };
    for (const auto& c :
         {Case{100, 120, true, "100 > <color=#00FF00>120</color>"},
          Case{120, 100, true, "120 > <color=orange>100</color>"}, Case{20, 25, false, "20 > <color=orange>25</color>"},
          Case{25, 20, false, "25 > <color=#00FF00>20</color>"}, Case{-50, -50, true, "-50"},
          Case{7, 7.0000001f, false, "7"}})
        EXPECT_EQ(HeroState::CompareEx(c.A, c.B, c.HigherIsBetter), c.Expected) << c.A << " " << c.B;
    // Compare is not told which direction is better, so it marks a change in neutral yellow and
    // shows the new value only.
    EXPECT_EQ(HeroState::Compare(-50, -40), "<color=yellow>>></color> -40");
    EXPECT_EQ(HeroState::Compare(-50, -50), "-50");
    EXPECT_EQ(HeroState::Compare(std::string("a"), std::string("b")), "<color=yellow>>></color> b");
    // Texts lose their tags; the colour follows the values, not the texts.
    EXPECT_EQ(HeroState::CompareEx("<color=#FFFFFF>8-10</color>",
                                   "<color=#FFFFFF>8-10</color>/<color=#FF6A2B>3</color>", 18, 24, true),
              "8-10 > <color=#00FF00>8-10/3</color>");
    // The values differ, 0 against 5, but the texts are the same: there is no change to show, so
    // the text comes back whole, white tags included.
    EXPECT_EQ(HeroState::CompareEx("<color=#FFFFFF>0</color>", "<color=#FFFFFF>0</color>", 0, 5, true),
              "<color=#FFFFFF>0</color>");
}

TEST_F(HeroStateTest, OneHeroShowsEveryLinePlainInOrder) {
    // Passing the same state twice leaves no change to show. The remaining arguments are the
    // experience, the switch to the short panel and the selected item.
    auto lines = HeroState::BuildLines(base, base, 1500, false, nullptr);
    std::vector<std::string> keys;
    for (const auto& line : lines) keys.push_back(line.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"State.Health", "State.Stamina", "State.StaminaRecovery",
                                              "State.StaminaRecoveryInBlock", "State.Resistance", "State.Damage",
                                              "State.DamageStamina", "State.CriticalChance", "State.CriticalBonus",
                                              "State.Blocking", "State.BlockingStamina", "State.EvasionStamina",
                                              "State.Speed", "State.Weight", "State.Exp"}));
    EXPECT_EQ(Value(lines, "State.Health"), "100");
    EXPECT_EQ(Value(lines, "State.StaminaRecovery"), "40/s");
    EXPECT_EQ(Value(lines, "State.StaminaRecoveryInBlock"), "-50%");
    EXPECT_EQ(Value(lines, "State.Damage"), "<color=#FFFFFF>8-10</color>");
    EXPECT_EQ(Value(lines, "State.EvasionStamina"), "60/s");
    EXPECT_EQ(Value(lines, "State.Weight"), "0.0/20.0");
    EXPECT_EQ(Value(lines, "State.Exp"), "<color=yellow>1500</color>");
    // The spaces are part of the search, because the colour tags contain a bare ">" themselves.
    for (const auto& line : lines) EXPECT_EQ(line.Value.find(" > "), std::string::npos) << line.Key;
}

TEST_F(HeroStateTest, ChangesOverloadAndBoostersTakeTheirColours) {
    auto next = base;
    next.HealthMax = 120;
    next.Fatigue = 25;
    auto lines = HeroState::BuildLines(base, next, 0, false, nullptr);
    EXPECT_EQ(Value(lines, "State.Health"), "100 > <color=#00FF00>120</color>");
    EXPECT_EQ(Value(lines, "State.DamageStamina"), "20 > <color=orange>25</color>");

    auto loaded = base;
    // 125 against 200 is shown as 12.5 of 20.0; the overload starts beyond half the capacity, here
    // 100.
    loaded.Weight = 125;
    // The same weight over half the capacity: the whole line turns yellow.
    EXPECT_EQ(Value(HeroState::BuildLines(loaded, loaded, 0, false, nullptr), "State.Weight"),
              "<color=#FFFF00>12.5/20.0</color>");
    // With a comparison shown the overload colour stays out of it.
    auto heavier = loaded;
    // Both sides are overloaded, 125 and 150 against 100, yet only the change is coloured: orange,
    // because more weight is worse.
    heavier.Weight = 150;
    EXPECT_EQ(Value(HeroState::BuildLines(loaded, heavier, 0, false, nullptr), "State.Weight"),
              "12.5/20.0 > <color=orange>15.0/20.0</color>");

    AddParams("Rage", ItemType::Supply, ItemClass::Booster, {Property(PropertyId::Damage, "10%")});
    AddParams("Hourglass", ItemType::Supply, ItemClass::Booster, {Property(PropertyId::Duration, "50")});
    auto hero = std::make_shared<Hero>();
    hero->Boosters = {MakeItem("Rage"), MakeItem("Hourglass")};
    // BuildLines is given states and no hero, so it finds the boosters through the profile's
    // current hero, which must be loaded first. Rage turns the damage line from white to green
    // without altering its 8-10; the health line, which neither booster names, stays plain.
    Profile::LoadHero(hero);
    lines = HeroState::BuildLines(base, base, 0, false, nullptr);
    EXPECT_EQ(Value(lines, "State.Damage"), "<color=#00FF00>8-10</color>");
    EXPECT_EQ(Value(lines, "State.Health"), "100");
}

TEST_F(HeroStateTest, TheShortPanelPicksItsThirdLineByTheSelectedItem) {
    AddParams("Sword", ItemType::Weapon, ItemClass::Sword, {});
    AddParams("Shield", ItemType::Shield, ItemClass::Unknown, {});
    AddParams("Apple", ItemType::Supply, ItemClass::Food, {});
    AddParams("Bow", ItemType::Weapon, ItemClass::Bow, {Property(PropertyId::ChargeSpeed, "120")});
    AddParams("OldBow", ItemType::Weapon, ItemClass::Bow, {Property(PropertyId::ChargeSpeed, "100")});
    auto hero = std::make_shared<Hero>();
    // The loaded hero wears nothing, so the bow in the table has no counterpart and its charge
    // speed is a plain "120".
    Profile::LoadHero(hero);
    struct Case {
        const char* Selected;
        const char* Key;
        const char* Value;
    };
    // No selection or food leaves the resistance in third place, a sword or a shield brings the
    // blocking, and a bow brings its charge speed.
    for (const auto& c :
         {Case{nullptr, "State.Resistance", "<color=#FFFFFF>0</color>"}, Case{"Sword", "State.Blocking", "0"},
          Case{"Shield", "State.Blocking", "0"}, Case{"Apple", "State.Resistance", "<color=#FFFFFF>0</color>"},
          Case{"Bow", "PropertyId.ChargeSpeed", "120"}}) {
        auto item = c.Selected ? MakeItem(c.Selected) : nullptr;
        auto lines = HeroState::BuildLines(base, base, 0, true, item.get());
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0].Key, "State.Damage");
        EXPECT_EQ(lines[1].Key, "State.DamageStamina");
        EXPECT_EQ(lines[2].Key, c.Key) << (c.Selected ? c.Selected : "none");
        EXPECT_EQ(lines[2].Value, c.Value);
        EXPECT_EQ(lines[3].Key, "State.Speed");
        EXPECT_EQ(lines[4].Key, "State.Weight");
    }
    // The same hero object is already loaded into the profile, so equipping it now takes effect
    // without a second LoadHero: the worn bow's 100 is the left side, the selected bow's 120 the
    // right.
    hero->Equipped = {MakeItem("OldBow")};
    auto bow = MakeItem("Bow");
    EXPECT_EQ(HeroState::BuildLines(base, base, 0, true, bow.get())[2].Value, "100 > <color=#00FF00>120</color>");
}

}  // namespace
}  // namespace thornvale
