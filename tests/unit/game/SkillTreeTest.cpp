// The skill tree's rules: Roman numerals, prices, the info panel's texts and checks, and the
// button levels, on the default balance's skills.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Localization.h"
#include "game/interface/elements/SkillButton.h"
#include "game/interface/elements/SkillInfo.h"
#include "unit/game/GameFixture.h"

namespace thornvale {
namespace {

// Checks the numbers and texts shown for skills: SkillInfo::Describe combines the hero's stored
// level, experience and equipment bonuses into one description, and SkillButton derives visibility
// and the displayed level from the same hero. Stored levels count from zero, while labels and
// displayed levels count from one. An unlearned skill has no entry at all, which is different from
// one stored at 0. The fixture loads a small text table whose descriptions contain the
// placeholders under test, and clears it again afterwards. Tests that loop over cases reuse one
// hero and must empty its skills first.
class SkillTreeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Localization::Parse(
            "Key,English\n"
            "Skill.ConstitutionUp.Name,Hardy\nSkill.ConstitutionUp.Description,Health +{Effect}.\n"
            "Skill.Blocking.Name,Shield Craft\nSkill.Blocking.Description,{Effect}% {Stamina}/{StaminaShield}\n"
            "Skill.DaggerMastery.Name,Daggers\nSkill.DaggerMastery.Description,{Grade} {Level} {Effect}\n"
            "Skill.HeavyLoadUp.Name,Mule\nSkill.HeavyLoadUp.Description,+{Weight}\n"
            "Skill.PowerSlash1H.Name,Power\nSkill.PowerSlash1H.Description,{Stamina} {Timeout} {Chance}\n"
            "SkillInfo.Learn,Learn\nSkillInfo.Improve,Improve\n");
        hero.State = std::make_shared<CreatureState>();
    }
    void TearDown() override {
        engine::Localization::Parse("");
        GameFixture::TearDown();
    }

    Hero hero;
};

// Covers the whole accepted range, 0 to 3999, and the first value outside it on either side. Zero
// gives an empty text. 1994 is built as M, CM, XC, IV, taking the largest piece that still fits
// each time.
TEST_F(SkillTreeTest, RomanNumeralsAreBuiltGreedilyAndRefuseWhatTheyCannotWrite) {
    struct Case {
        int Number;
        const char* Roman;
    };
    for (const auto& c : {Case{0, ""}, Case{1, "I"}, Case{4, "IV"}, Case{9, "IX"}, Case{14, "XIV"}, Case{40, "XL"},
                          Case{90, "XC"}, Case{400, "CD"}, Case{1994, "MCMXCIV"}, Case{3999, "MMMCMXCIX"}})
        EXPECT_EQ(SkillInfo::ToRoman(c.Number), c.Roman) << c.Number;
    EXPECT_THROW(SkillInfo::ToRoman(4000), std::out_of_range);
    EXPECT_THROW(SkillInfo::ToRoman(-1), std::out_of_range);
}

// The panel looks one level ahead of the stored one. Stored 0 is shown as "I > II" with effect
// index 1, so Health is 20 * 2 = 40 and the price is that of index 1, 812. At the last level there
// is nothing ahead: the label and effect stay at V and the price is 0.
TEST_F(SkillTreeTest, TheInfoPanelDescribesTheLevelItWouldBuy) {
    struct Case {
        const char* Name;
        // No value means unlearned; 0 means the first level is already learned.
        std::optional<int> Stored;
        // The first two cases sit on the boundary: 250 experience buys a price of 250, while 811
        // is one short of 812.
        int Exp;
        const char* LevelLabel;
        int EffectIndex;
        const char* Description;
        bool Purchasable;
        int Price;
        bool LearnEnabled;
        const char* Caption;
    };
    // ConstitutionUp: +20 a level over five levels, unique, price factor 50.
    for (const auto& c : {
             Case{"unlearned", std::nullopt, 250, "I", 0, "Health +20.", true, 250, true, "Learn"},
             Case{"learned at 0", 0, 811, "I > II", 1, "Health +40.", true, 812, false, "Improve"},
             Case{"learned at 3", 3, 5000, "IV > V", 4, "Health +100.", true, 3856, true, "Improve"},
             Case{"at the last level", 4, 99999, "V", 4, "Health +100.", false, 0, false, "Improve"},
             // A balance that lost levels: shown and priced as the last, never raised.
             Case{"beyond the table", 9, 99999, "V", 4, "Health +100.", false, 0, false, "Improve"},
         }) {
        hero.Skills.clear();
        if (c.Stored) hero.Skills.Add(SkillId::ConstitutionUp, *c.Stored);
        hero.Exp = c.Exp;
        auto d = SkillInfo::Describe(hero, SkillId::ConstitutionUp);
        EXPECT_EQ(d.LevelLabel, c.LevelLabel) << c.Name;
        EXPECT_EQ(d.Name, std::string("Hardy ") + c.LevelLabel) << c.Name;
        EXPECT_EQ(d.EffectIndex, c.EffectIndex) << c.Name;
        EXPECT_EQ(d.Description, c.Description) << c.Name;
        EXPECT_EQ(d.Purchasable, c.Purchasable) << c.Name;
        EXPECT_EQ(d.Price, c.Price) << c.Name;
        // A skill that cannot be bought further shows an empty price text, not a price of 0.
        EXPECT_EQ(d.PriceText, c.Purchasable ? std::to_string(c.Price) + " exp" : "") << c.Name;
        EXPECT_EQ(d.LearnEnabled, c.LearnEnabled) << c.Name;
        EXPECT_EQ(d.Caption, c.Caption) << c.Name;
    }
}

TEST_F(SkillTreeTest, EquipmentLevelsRaiseTheDescriptionButCannotBeBought) {
    hero.Skills.Add(SkillId::ConstitutionUp, 0);
    // Stored 0 plus 9 from equipment lies far beyond the table, so the effect index is held at 4,
    // the last of five levels, and the button shows 4 + 1 = 5.
    hero.State->SkillUp[SkillId::ConstitutionUp] = 9;
    auto d = SkillInfo::Describe(hero, SkillId::ConstitutionUp);
    EXPECT_EQ(d.EffectIndex, 4);
    EXPECT_TRUE(d.Allowed);
    EXPECT_EQ(SkillButton::DisplayedLevel(hero, SkillId::ConstitutionUp), 5);

    // Without a stored level the equipment alone keeps the button visible, but the skill is not
    // allowed. Once the bonus goes as well, the button disappears.
    hero.Skills.clear();
    d = SkillInfo::Describe(hero, SkillId::ConstitutionUp);
    EXPECT_FALSE(d.Allowed);
    EXPECT_FALSE(d.LearnEnabled);
    EXPECT_TRUE(SkillButton::Shown(hero, SkillId::ConstitutionUp));
    hero.State->SkillUp.clear();
    EXPECT_FALSE(SkillButton::Shown(hero, SkillId::ConstitutionUp));
    // Constitution differs from ConstitutionUp here: it is shown with neither a stored level nor a
    // bonus, at level 0.
    EXPECT_TRUE(SkillButton::Shown(hero, SkillId::Constitution));
    EXPECT_EQ(SkillButton::DisplayedLevel(hero, SkillId::Constitution), 0);
}

TEST_F(SkillTreeTest, PlaceholdersTakeTheNumbersOfTheDescribedLevel) {
    struct Case {
        SkillId Id;
        std::optional<int> Stored;
        const char* Description;
    };
    // Values are taken for the level ahead, as in the panel: Blocking stored at 2 reads index 3
    // and gives 40% and 25. {Level} counts from one, so Dagger Mastery stored at 0 shows 2. Weight
    // grows by 0.5 a level, so index 4 gives +2.5.
    for (const auto& c : {Case{SkillId::Blocking, std::nullopt, "10% 10/20"}, Case{SkillId::Blocking, 2, "40% 25/20"},
                          Case{SkillId::DaggerMastery, 0, "<color=yellow>C</color> 2 20"},
                          Case{SkillId::HeavyLoadUp, std::nullopt, "+0.5"}, Case{SkillId::HeavyLoadUp, 3, "+2.5"},
                          // One value serves every level; a list the skill lacks stays as written.
                          Case{SkillId::PowerSlash1H, 2, "30 5 {Chance}"}}) {
        hero.Skills.clear();
        if (c.Stored) hero.Skills.Add(c.Id, *c.Stored);
        EXPECT_EQ(SkillInfo::Describe(hero, c.Id).Description, c.Description) << engine::EnumName(c.Id);
    }
}

TEST_F(SkillTreeTest, PricesFollowThePowerCurve) {
    // The expected prices fit base * (level + 1)^1.7, rounded to the nearest whole number, with
    // base 500 for Constitution and 250 for ConstitutionUp. At level 1 the factor is about 3.249,
    // so 500 gives 1625 and 250 gives 812. Rounding comes last, which is why one price is not
    // exactly half of the other.
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(SkillInfo::GetExpPrice(SkillId::Constitution, level),
                  (std::array{500, 1625, 3237, 5278, 7713})[level]);
        EXPECT_EQ(SkillInfo::GetExpPrice(SkillId::ConstitutionUp, level),
                  (std::array{250, 812, 1618, 2639, 3856})[level]);
    }
}

}  // namespace
}  // namespace thornvale
