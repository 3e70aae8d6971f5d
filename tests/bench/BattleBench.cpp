// A battle frame with ten animated units: the hero against a group of nine (goblins of every kind
// and monsters) fighting in the "Battle" scene. Each frame updates the scene (the units' behaviour,
// the animators, the kits' posing) and records the world and the interface into the draw list;
// BM_BattleFrameDrawn also draws it on the headless software renderer. The counters give the p99
// of a frame and what it costs on any machine: draw calls, triangles and overdraw. Goals: p99 under
// 2 ms, at most 60 draw calls and 4x overdraw.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/BenchGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/FrameStats.h"
#include "game/InstallGame.h"
#include "game/battle/Battle.h"
#include "game/battle/Creature.h"
#include "game/data/Location.h"

namespace {

using namespace thornvale;

LocationPtr NineFoes() {
    auto location = std::make_shared<Location>();
    location->Id = "Bench";
    location->Background = "Forest";
    location->EnemyCount = 1;
    location->Enemies = {std::make_shared<LocationEnemy>("Wolf", 0, 0, 1, "")};
    location->Lootbox = std::make_shared<LocationEnemy>("Chest", 0, 0, 1, "");
    auto group = std::make_shared<EnemyGroup>();
    group->Enemies = {"GoblinScout",   "Wolf", "GoblinShooter", "Boar",        "Wasp",
                      "GoblinWarrior", "Rat",  "Beetle",        "GoblinShaman"};
    for (int i = 0; i < 9; ++i) {
        group->Levels.push_back(2);
        group->Positions.push_back(i);
    }
    location->EnemyGroups = {group};
    return location;
}

void BattleFrame(benchmark::State& state, bool drawn) {
    bench::BenchGame game(1280, 720);
    {
        engine::SceneManager manager;
        InstallGame(manager);
        Battle::Location = NineFoes();
        manager.LoadScene("Battle");
        // The units fade in and slide into place, then the fight is on. The hero outlasts the run,
        // so every frame measured, the last one too, is one of the fight and not the end screen.
        for (int i = 0; i < 120; ++i) manager.Frame(engine::Time::DefaultFixedStep);
        if (auto* hero = Battle::Instance->Hero.Get()) {
            hero->State->HealthMax = 100000;
            hero->State->Health = 100000;
        }

        engine::DrawList list;
        std::vector<double> frames;
        std::size_t units = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            manager.Frame(engine::Time::DefaultFixedStep);
            bench::BenchGame::Record(*manager.ActiveScene(), list);
            if (drawn) game.Device().Draw(list);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            units = std::max(units, Creature::All().size());
        }
        std::ranges::sort(frames);
        const engine::FrameStats stats = engine::FrameStats::Of(list, 1280, 720);
        state.counters["P99Ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
        state.counters["Units"] = double(units);
        state.counters["DrawCalls"] = double(stats.DrawCalls);
        state.counters["Triangles"] = double(stats.Triangles);
        state.counters["Overdraw"] = stats.Overdraw;
    }
}

void BM_BattleFrameTenUnits(benchmark::State& state) { BattleFrame(state, false); }
BENCHMARK(BM_BattleFrameTenUnits)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameDrawn(benchmark::State& state) { BattleFrame(state, true); }
BENCHMARK(BM_BattleFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
