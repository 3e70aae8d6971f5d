// A frame of the real "Battle" scene with the bot in charge of the hero, fighting the first forest
// location: the scene's frame (input, units, effects, routines, tweens, animators) and the recording
// of its draw list, and optionally the draw on the headless software renderer; beside it the same
// field with the hero left alone. A battle that ends
// starts again outside the timing, so every timed frame is one of a fight.
// Then whole battles as simulate plays them, headless, from the scene's load to the reward screen:
// GameSeconds (per second) is how many times faster than real time a battle plays.

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/FrameStats.h"
#include "game/InstallGame.h"
#include "game/battle/Battle.h"
#include "game/battle/FightBot.h"
#include "game/interface/LevelReward.h"

namespace {

void BattleWithBot(benchmark::State& state, bool draw, bool bot = true) {
    bench::BenchGame game(1280, 720);
    {
        engine::SceneManager manager;
        thornvale::InstallGame(manager);
        const auto begin = [&] {
            thornvale::FightBot::Enabled = bot;
            thornvale::Battle::Location.reset();
            thornvale::Battle::LaunchLocation = "Forest.Main.1";
            manager.LoadScene("Battle");
            // Loaded, started, the first enemy come in.
            for (int i = 0; i < 90; ++i) manager.Frame(engine::Time::DefaultFixedStep);
        };
        begin();
        engine::DrawList list;
        std::int64_t battles = 1;
        for (auto _ : state) {
            if (thornvale::LevelReward::Instance && thornvale::LevelReward::Instance->Opened()) {
                state.PauseTiming();
                begin();
                ++battles;
                state.ResumeTiming();
            }
            manager.Frame(engine::Time::DefaultFixedStep);
            bench::BenchGame::Record(*manager.ActiveScene(), list);
            if (draw) game.Device().Draw(list);
        }
        const engine::FrameStats stats = engine::FrameStats::Of(list, 1280, 720);
        state.counters["DrawCalls"] = double(stats.DrawCalls);
        state.counters["Overdraw"] = stats.Overdraw;
        state.counters["Battles"] = double(battles);
    }
}

void BM_BattleFrameWithBot(benchmark::State& state) { BattleWithBot(state, false); }
BENCHMARK(BM_BattleFrameWithBot)->Unit(benchmark::kMicrosecond);

// The same field with the hero left alone, for the bot's own share.
void BM_BattleFrameWithoutBot(benchmark::State& state) { BattleWithBot(state, false, false); }
BENCHMARK(BM_BattleFrameWithoutBot)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameWithBotDrawn(benchmark::State& state) { BattleWithBot(state, true); }
BENCHMARK(BM_BattleFrameWithBotDrawn)->Unit(benchmark::kMicrosecond);

// Args: the main forest location's number, and the frames per second of game time.
void BM_WholeBattleWithBot(benchmark::State& state) {
    bench::BenchGame game;
    const std::string location = "Forest.Main." + std::to_string(state.range(0));
    const float dt = 1.0f / static_cast<float>(state.range(1));
    double gameSeconds = 0;
    std::int64_t won = 0;
    for (auto _ : state) {
        engine::SceneManager manager;
        thornvale::InstallGame(manager);
        thornvale::FightBot::Enabled = true;
        thornvale::Battle::Location.reset();
        thornvale::Battle::LaunchLocation = location;
        manager.LoadScene("Battle");
        const float start = engine::Time::GameTime();
        for (int frame = 0; frame < 600 * state.range(1); ++frame) {
            manager.Frame(dt);
            if (thornvale::LevelReward::Instance && thornvale::LevelReward::Instance->Opened()) break;
        }
        gameSeconds += static_cast<double>(engine::Time::GameTime() - start);
        if (auto* battle = thornvale::Battle::Instance; battle && battle->Result() && battle->Result()->Success) ++won;
    }
    state.counters["GameSeconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["Won"] = benchmark::Counter(double(won), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeBattleWithBot)
    ->ArgsProduct({{1, 2, 3}, {16, 64}})
    ->ArgNames({"Location", "Fps"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
