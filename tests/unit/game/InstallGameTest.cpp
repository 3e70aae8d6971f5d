/*
 * Checks that installing the game into a scene manager wipes the static state of an earlier run
 * and registers the scenes. A helper first gives the statics values a fresh run does not have; the
 * test then installs the game and reads them back, so a static the reset skips fails its own
 * expectation.
 */
#include "game/InstallGame.h"

#include <gtest/gtest.h>

#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/data/Profile.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Navigator.h"
#include "game/interface/StoryDialog.h"

namespace thornvale {
namespace {

// What a finished run may leave behind in every static the reset owns.
void LeaveARunBehind() {
    GameParams::Instance = std::make_shared<GameParams>();
    GameParamsSync::Source = ParamsSource::Download;
    Engine::OverrideItemParams();
    // Added after OverrideItemParams, since that call drops what the cache holds and would leave
    // nothing here for the install to clear.
    Engine::Cache["Sword"] = {};
    Profile::Instance = std::make_shared<Profile>();
    Profile::LoadHero(std::make_shared<Hero>());
    BaseInterface::History = {"Menu"};
    BaseInterface::Current.emplace_back();
    Navigator::OnStart = [] {};
    engine::Localization::Parse("Key,English,Russian\nMenu.Play,Play,Играть\n");
    engine::Localization::SetLanguage("Russian");
    // A paused game; a scale left at 0 would keep the next run frozen, so the install has to bring
    // back 1.
    engine::Time::TimeScale = 0;
    Battle::Location = std::make_shared<Location>();
    Battle::LaunchLocation = "Forest.Main.4";
    Battle::AdReward = "Gold";
    StoryDialog::Dialog = DialogContent{"Dialog.MeetingAriel", "Field", {{"Ariel", "Hello"}}};
}

TEST(InstallGameTest, InstallingTheGameStartsAFreshRunWithItsScenes) {
    LeaveARunBehind();
    engine::SceneManager manager;
    InstallGame(manager);
    EXPECT_EQ(GameParams::Instance, nullptr);
    EXPECT_EQ(GameParamsSync::Source, ParamsSource::BuiltIn);
    EXPECT_FALSE(Item::GetParams);
    EXPECT_TRUE(Engine::Cache.empty());
    EXPECT_EQ(Profile::Instance, nullptr);
    EXPECT_EQ(Profile::Hero, nullptr);
    EXPECT_TRUE(BaseInterface::History.empty());
    EXPECT_TRUE(BaseInterface::Current.empty());
    EXPECT_FALSE(Navigator::OnStart);
    EXPECT_TRUE(engine::Localization::Empty());
    EXPECT_EQ(engine::Localization::GetLanguage(), engine::Localization::FallbackLanguage);
    EXPECT_EQ(engine::Time::TimeScale, 1);
    EXPECT_EQ(Battle::Location, nullptr);
    EXPECT_TRUE(Battle::LaunchLocation.empty());
    EXPECT_TRUE(Battle::AdReward.empty());
    // The id shows which dialog is set, and the content is checked apart: the line left by Ariel
    // must be gone too.
    EXPECT_EQ(StoryDialog::Dialog.Id, StoryDialog::FirstDialog.Id);
    EXPECT_TRUE(StoryDialog::Dialog.Content.empty());
    for (const char* scene : {"Main", "Battle", "StoryComics", "StoryDialog", "MonsterTest"})
        EXPECT_TRUE(manager.HasScene(scene)) << scene;
}

}  // namespace
}  // namespace thornvale
