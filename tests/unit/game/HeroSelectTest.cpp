// The hero selection: the biography's skill list, new heroes and their ids, and Play on the
// screen of "Main": the first hero trains, later ones go to the map, a preset already played is
// taken up again, and the locked presets say so.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/interface/Dialog.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/Map.h"
#include "unit/support/GameFixture.h"
#include "unit/support/RecordedEvents.h"

namespace thornvale {
namespace {

// Each test runs on the real "Main" scene, so the selection, dialog and map are reached through
// their static instances instead of being built here.
class HeroSelectTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager.LoadScene("Main");
        Frames(2);
    }

    // The screen opened with that slot's toggle on.
    HeroSelect& Choose(int slot) {
        // Opening comes before selecting because Open itself selects a toggle, the one the
        // profile's LastHero names, and would undo an earlier choice. Play is left to the caller;
        // a slot outside the list makes at() throw.
        auto& select = *HeroSelect::Instance;
        select.Open();
        Frames(10);
        select.Heroes.at(static_cast<std::size_t>(slot))->Select();
        return select;
    }
    static const Hero& Preset(int index) {
        return *GameParams::Instance->StartHeroes.at(static_cast<std::size_t>(index));
    }

    testsupport::RecordedEvents events;
};

TEST_F(HeroSelectTest, TheBiographyNamesTheUniqueSkillsInTheOrderLearned) {
    // The table lists Evasion before Parry, the reverse of the order learned in the last case, so
    // that case would fail if the names followed the table.
    engine::Localization::Parse(
        "Key,English\nHero.Test.Bio,Skills: {0}.\nSkill.Evasion.Name,Evasion\nSkill.Parry.Name,Parry\n"
        "Skill.SpeedUp.Name,Speed\n");
    auto& skills = GameParams::Instance->Skills;
    // The flags are set here so that the expected texts do not depend on the loaded parameters.
    // SpeedUp has a localised name too, so its absence from the text comes from its flag and not
    // from a missing translation.
    skills.at(SkillId::Parry).Unique = true;
    skills.at(SkillId::Evasion).Unique = true;
    skills.at(SkillId::SpeedUp).Unique = false;
    const struct {
        const char* Case;
        std::vector<SkillId> Skills;
        const char* Bio;
    } cases[] = {
        {"no skills at all", {}, "Skills: ???."},
        {"none unique", {SkillId::SpeedUp}, "Skills: ."},
        {"the map's order", {SkillId::Parry, SkillId::SpeedUp, SkillId::Evasion}, "Skills: Parry, Evasion."},
    };
    for (const auto& c : cases) {
        Hero hero;
        hero.Nickname = "Test";
        for (auto id : c.Skills) hero.Skills.Add(id, 0);
        EXPECT_EQ(HeroSelect::Bio(hero), c.Bio) << c.Case;
    }
}

TEST_F(HeroSelectTest, ANewHeroIsItsPresetWithANewIdAndThreeSeparateApples) {
    // The form of a random (version 4) UUID: the third group starts with 4, the fourth with 8, 9,
    // a or b, and the hex digits are lower case.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const auto id = HeroSelect::NewId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);

    const auto hero = HeroSelect::NewHero(Preset(0));
    EXPECT_NE(hero->Id, Preset(0).Id);
    EXPECT_EQ(hero->Nickname, "StoneHead");
    // The apples come after the preset's own items as three entries of Count 1, not as one entry
    // of Count 3, so the loop starts at the preset's size.
    ASSERT_EQ(hero->Equipped.size(), Preset(0).Equipped.size() + 3);
    for (std::size_t i = Preset(0).Equipped.size(); i < hero->Equipped.size(); ++i) {
        EXPECT_EQ(hero->Equipped[i]->Id, "RedApple");
        EXPECT_EQ(hero->Equipped[i]->Count, 1);
    }
    EXPECT_EQ(hero->Skills.size(), Preset(0).Skills.size());
    // A deep copy: the preset keeps its own equipment.
    EXPECT_NE(hero->Equipped[0], Preset(0).Equipped[0]);
}

TEST_F(HeroSelectTest, TheFirstHeroTrainsAndIsSavedBeforeTheBattle) {
    Choose(2).Play();
    auto& profile = *Profile::Instance;
    ASSERT_EQ(profile.Heroes.size(), 1u);
    EXPECT_EQ(Profile::Hero, profile.Heroes[0]);
    EXPECT_EQ(profile.LastHero, 2);
    // Location is checked before another frame has run, so Play must set it at once; only the
    // scene change is given frames. The ASSERT guards the dereferences below.
    ASSERT_TRUE(Battle::Location);
    EXPECT_EQ(Battle::Location->Id, "Training");
    EXPECT_EQ(Battle::Location->Background, "Field");
    ASSERT_EQ(Battle::Location->Reward->RegularItems.size(), 2u);
    EXPECT_EQ(Battle::Location->Reward->RegularItems[1].Id, "RedApple");
    Frames(40);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Battle");
    // Stored with the hero, so the training's end (which reloads the profile) keeps the choice.
    Profile::Load();
    // Asked again through Profile::Instance, since the reference above was taken before Load,
    // which may put another object in its place.
    ASSERT_EQ(Profile::Instance->Heroes.size(), 1u);
    EXPECT_EQ(Profile::Instance->Heroes[0]->Nickname, "HawkEye");
    EXPECT_EQ(Profile::Instance->LastHero, 2);
}

TEST_F(HeroSelectTest, ALaterHeroGoesToTheMapAndAPlayedPresetIsTakenUpAgain) {
    auto& profile = *Profile::Instance;
    // This hero has an id of its own, so taking it up again through slot 0 cannot rest on the
    // preset's id. Its presence also makes slot 1 a later hero, which goes to the map instead of
    // the training.
    profile.CreateHero(HeroSelect::NewHero(Preset(0)));
    Choose(1).Play();
    Frames(10);
    ASSERT_EQ(profile.Heroes.size(), 2u);
    EXPECT_EQ(Profile::Hero->Nickname, "OakStump");
    EXPECT_TRUE(Map::Instance->Opened());

    Choose(0).Play();
    Frames(10);
    EXPECT_EQ(profile.Heroes.size(), 2u);
    EXPECT_EQ(Profile::Hero, profile.Heroes[0]);
    EXPECT_EQ(profile.LastHero, 0);
    EXPECT_TRUE(Map::Instance->Opened());
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    // Reported for the hero created only, not for the one taken up again.
    EXPECT_EQ(events.Parameters("CreateHero"),
              std::vector<engine::Json>{engine::ParseJson(R"({"Nickname":"OakStump"})")});
}

TEST_F(HeroSelectTest, ALockedPresetSaysSoAndChangesNothing) {
    Choose(4).Play();
    Frames(10);
    EXPECT_TRUE(Profile::Instance->Heroes.empty());
    EXPECT_EQ(Profile::Instance->LastHero, 0);
    EXPECT_EQ(Dialog::Instance->Message->GetText(), "This character is locked.");
}

TEST_F(HeroSelectTest, OpeningSelectsTheLastPresetAndShowsThePlayersOwnHero) {
    auto& profile = *Profile::Instance;
    auto own = HeroSelect::NewHero(Preset(1));
    own->Equipped.clear();
    profile.CreateHero(own);
    // Eight presets are checked, indices 0 to 7. A LastHero of 2 is used as it is; 9 is past the
    // end and falls back to 0, so the stored number must be checked before it is used as an index.
    for (const int last : {2, 9}) {
        SCOPED_TRACE(last);
        profile.LastHero = last;
        auto& select = *HeroSelect::Instance;
        select.Open();
        Frames(10);
        const int shown = last < 8 ? last : 0;
        EXPECT_EQ(select.Selected(), shown);
        EXPECT_EQ(select.Story->GetText(), HeroSelect::Bio(Preset(shown)));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(select.Heroes[static_cast<std::size_t>(i)]->Selected(), i == shown) << i;
        EXPECT_EQ(select.Heroes[1]->Shown, own);
        EXPECT_EQ(select.Heroes[0]->Shown, GameParams::Instance->StartHeroes[0]);
        select.Close();
        Frames(10);
    }
}

}  // namespace
}  // namespace thornvale
