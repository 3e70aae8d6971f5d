// The Gallery run as a headless run without screenshots runs it: every frame's input routing,
// updates, routines, tweens, animators, the idle network and analytics stages and the interface
// layout, and no drawing. The goal is 2,000
// frames a second of wall time.

#include <benchmark/benchmark.h>

#include "app/game/gallery/GalleryScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/InstallGame.h"

namespace {

void BM_GalleryHeadlessFrames(benchmark::State& state) {
    engine::Time::Reset();
    engine::Screen::Width = 1280;
    engine::Screen::Height = 720;
    engine::SceneManager manager;
    thornvale::InstallGame(manager);
    manager.Register("Gallery", thornvale::BuildGallery);
    manager.LoadScene("Gallery");
    // The load, then the first frame of the scene (its Start hooks).
    for (int i = 0; i < 2; ++i) manager.Frame(engine::Time::DefaultFixedStep);
    for (auto _ : state) manager.Frame(engine::Time::DefaultFixedStep);
    state.counters["FramesPerSecond"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GalleryHeadlessFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
