// The title menu at each graphics quality, recorded and drawn on the headless software renderer
// (a fill-rate-bound stand-in for a weak GPU), at 1280x720 and at a tall phone's 2340x1080. Besides
// the time, the counters say what a frame costs on any machine: draw calls, triangles, overdraw
// (pixels covered / screen pixels) and frames read back from the device. Goals: at most 30 draw
// calls and 2.5x overdraw, and no read-back, at every quality.

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/FrameStats.h"
#include "game/InstallGame.h"
#include "game/QualityManager.h"
#include "game/data/Profile.h"

namespace {

// Draws every frame unless recordOnly, which times the CPU's share: the scene's frame and the
// recording (with the check that the cached backdrop is still what its texture holds).
void TitleMenu(benchmark::State& state, int quality, int width, int height, bool recordOnly) {
    bench::BenchGame game(width, height);
    {
        engine::SceneManager manager;
        thornvale::InstallGame(manager);
        manager.LoadScene("Main");
        manager.Frame(engine::Time::DefaultFixedStep);
        thornvale::Profile::Instance->Settings.GraphicsQuality = quality;
        thornvale::QualityManager::Instance->Refresh();
        // Until the panels have popped in.
        for (int i = 0; i < 120; ++i) manager.Frame(engine::Time::DefaultFixedStep);

        engine::DrawList list;
        const auto frame = [&] {
            manager.Frame(engine::Time::DefaultFixedStep);
            bench::BenchGame::Record(*manager.ActiveScene(), list);
            if (!recordOnly) game.Device().Draw(list);
        };
        // The first frame draws the cached backdrop (and its graded copy): a cost paid once.
        frame();
        const std::size_t readBacks = game.Device().ReadBacks();
        for (auto _ : state) frame();
        const engine::FrameStats stats = engine::FrameStats::Of(list, width, height);
        state.counters["DrawCalls"] = double(stats.DrawCalls);
        state.counters["Triangles"] = double(stats.Triangles);
        state.counters["Overdraw"] = stats.Overdraw;
        state.counters["ReadBacks"] = double(game.Device().ReadBacks() - readBacks);
        state.counters["FramesPerSecond"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
}
void BM_TitleMenuFrame(benchmark::State& state) {
    TitleMenu(state, int(state.range(0)), int(state.range(1)), int(state.range(2)), false);
}
BENCHMARK(BM_TitleMenuFrame)
    ->ArgNames({"Quality", "Width", "Height"})
    ->ArgsProduct({{0, 1, 2}, {1280}, {720}})
    ->Args({2, 2340, 1080})
    ->Unit(benchmark::kMillisecond);

void BM_TitleMenuRecordOnly(benchmark::State& state) { TitleMenu(state, 2, 1280, 720, true); }
BENCHMARK(BM_TitleMenuRecordOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
