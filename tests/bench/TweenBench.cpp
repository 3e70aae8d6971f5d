#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/common/tweens/Tween.h"
#include "game/common/tweens/TweenUnscaled.h"

namespace {

using namespace thornvale;

// One frame of the tween stage over 1,000 running tweens: half moves on the game clock, half
// real-time scale animations, each on its own object.
void BM_AdvanceThousandTweens(benchmark::State& state) {
    engine::Time::Reset();
    engine::SceneManager manager;
    manager.Register("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < 1000; ++i) {
            auto& transform = scene.CreateObject("Tweened").GetTransform();
            if (i % 2) Tween::Position(transform, {0, 0, 0}, {100, 50, 0}, 1e6f, true);
            else TweenUnscaled::Scale(transform, 1.0f, 2.0f, 1e6f);
        }
    });
    manager.LoadScene("Bench");
    manager.Frame(engine::Time::DefaultFixedStep);
    for (auto _ : state) {
        engine::Time::Advance(engine::Time::DefaultFixedStep);
        TweenComponent::AdvanceAll();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Time::Reset();
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
