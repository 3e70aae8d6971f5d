// Recording a world of 500 sprites and 500 vector shapes into a draw list, as each frame on a device
// does.

#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

// Lays sprites and shapes on the same grid of 25 columns and 20 rows, so each shape lies over a
// sprite. Index 0 is at (-7, -4.5) and index 499, column 24 and row 19, at about (7.4, 4.05).
void BuildWorld(engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    auto sprite = engine::TextureCache::MakeSprite(std::make_shared<engine::Texture>(engine::Texture{1, 256, 256}),
                                                   {0, 0, 64, 64});
    for (int i = 0; i < 500; ++i) {
        auto& object = scene.CreateObject("Sprite");
        object.GetTransform().LocalPosition = {float(i % 25) * 0.6f - 7, float(i / 25) * 0.45f - 4.5f, 0};
        // Every odd sprite is mirrored, so negative scales are part of the measured work.
        object.GetTransform().LocalScale = {i % 2 ? -1.0f : 1.0f, 1, 1};
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.Image = sprite;
        // Orders run from 0 to 6 here and from 0 to 4 for the shapes, so the two kinds share
        // sorting orders instead of forming separate layers.
        renderer.SortingOrder = i % 7;
    }
    for (int i = 0; i < 500; ++i) {
        auto& object = scene.CreateObject("Shape");
        object.GetTransform().LocalPosition = {float(i % 25) * 0.6f - 7, float(i / 25) * 0.45f - 4.5f, 0};
        auto& renderer = object.AddComponent<engine::ShapeRenderer>();
        // Odd indices are plain circles, even ones outlined rounded rectangles.
        renderer.Shapes.push_back(i % 2 ? engine::Shape::Circle({0, 0}, 0.2f, {1, 0.5f, 0.2f, 1})
                                        : engine::Shape::RoundedRect({0, 0}, {0.4f, 0.3f}, 0.08f, {0.2f, 0.6f, 1, 1})
                                              .WithOutline({0, 0, 0, 1}, 0.02f));
        renderer.SortingOrder = i % 5;
    }
}

void BM_RecordWorldOf500SpritesAnd500Shapes(benchmark::State& state) {
    engine::Time::Reset();
    engine::SceneManager manager;
    manager.Register("World", BuildWorld);
    manager.LoadScene("World");
    // Runs a frame with no time passing, so the scene is ready before recording is timed.
    manager.Frame(0);
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::SceneRenderer::Record(*manager.ActiveScene(), list);
        benchmark::DoNotOptimize(list.Batches().data());
    }
    // The list is cleared at the start of each iteration, so these counts describe one frame, the
    // last recorded.
    state.counters["Triangles"] = double(list.TriangleCount());
    state.counters["Batches"] = double(list.Batches().size());
}
BENCHMARK(BM_RecordWorldOf500SpritesAnd500Shapes)->Unit(benchmark::kMicrosecond);

}  // namespace
