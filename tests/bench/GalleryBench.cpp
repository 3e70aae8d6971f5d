// The Gallery run as a headless run without screenshots runs it: every frame's input routing,
// updates, routines, tweens, animators, the idle network and analytics stages and the interface
// layout, and no drawing. The goal is 2,000
// frames a second of wall time.

#include <benchmark/benchmark.h>

#include "app/game/gallery/GalleryScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "game/common/tweens/Tween.h"

namespace {

void BM_GalleryHeadlessFrames(benchmark::State& state) {
    engine::Time::Reset();
    engine::Screen::Width = 1280;
    engine::Screen::Height = 720;
    engine::SceneManager manager;
    manager.Register("Gallery", thornvale::BuildGallery);
    // The stages in the order the game's executable adds them.
    engine::EventSystem::Install(manager);
    thornvale::Tween::RegisterStage(manager);
    engine::Animator::RegisterStage(manager);
    manager.AddFrameStage("http", [] { engine::HttpClient::Instance().Poll(); });
    engine::Analytics::RegisterStage(manager);
    manager.LoadScene("Gallery");
    // The load, then the first frame of the scene (its Start hooks).
    for (int i = 0; i < 2; ++i) manager.Frame(engine::Time::DefaultFixedStep);
    for (auto _ : state) manager.Frame(engine::Time::DefaultFixedStep);
    state.counters["FramesPerSecond"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GalleryHeadlessFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
