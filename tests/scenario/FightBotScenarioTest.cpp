// The battle bot in charge of the hero of a real "Battle" scene: it wins the first forest location by
// its taps, raising the shield against the enemies' blows, in the process and from the command line.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/CryptoRandom.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/battle/Enemy.h"
#include "game/battle/FightBot.h"
#include "game/interface/LevelReward.h"
#include "scenario/BattleFixture.h"
#include "scenario/ShellRun.h"

namespace thornvale {
namespace {

class FightBotScenario : public BattleFixture {
protected:
    // The frame rate a battle asks for.
    FightBotScenario() : BattleFixture(1.0f / 64) {}
};

TEST_F(FightBotScenario, TheBotWinsTheFirstForestLocationByTapsAndBlocksTheBlowsItSeesComing) {
    // A battle the bot wins: the same rolls every run, as --seed gives the game.
    engine::Random::InitState(1);
    engine::CryptoRandom::Seed(1);
    FightBot::Enabled = true;
    Battle::LaunchLocation = "Forest.Main.1";
    manager.LoadScene("Battle");
    manager.Frame(Step);
    auto bots = manager.ActiveScene()->FindAll<FightBot>();
    ASSERT_EQ(bots.size(), 1u);
    const auto& bot = *bots.front();

    int blocked = 0;  // frames the hero held its shield while an enemy attacked
    auto shown = [] { return LevelReward::Instance && LevelReward::Instance->Opened(); };
    for (int frame = 0; frame < 64 * 300 && !shown(); ++frame) {
        manager.Frame(Step);
        auto* hero = Battle::Instance ? Battle::Instance->Hero.Get() : nullptr;
        if (!hero || !hero->Blocking) continue;
        for (auto* enemy : manager.ActiveScene()->FindAll<Enemy>()) blocked += enemy->Attacking() ? 1 : 0;
    }
    ASSERT_TRUE(shown());
    EXPECT_EQ(LevelReward::Instance->Caption->GetText(), "Victory!");
    EXPECT_GT(bot.Taps(), 20);
    EXPECT_GT(blocked, 0);
}

TEST(FightBotCommandLine, TheGameWithTheBotPlaysABattleToItsRewardHeadless) {
    testsupport::ShellRun shell;
    const auto run =
        shell.Run("timeout 120 env SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                  " --headless --bot --seed 1 --data-dir " + shell.Path("data") +
                  " --scene Battle --location Forest.Main.1 --seconds 60 --state-out " + shell.Path("state.json"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto state = engine::ParseJson(testsupport::ShellRun::Text(shell.Path("state.json")));
    bool victory = false;
    for (const auto& [path, text] : state["Texts"].items()) victory = victory || text == "Victory!";
    EXPECT_TRUE(victory) << state["Texts"].dump();
}

}  // namespace
}  // namespace thornvale
