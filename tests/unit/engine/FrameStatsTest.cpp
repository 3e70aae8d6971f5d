// What a frame costs, counted from its draw list: a draw call per batch with triangles, the
// triangles, and the pixels they cover inside their clip and the screen over the screen's pixels.

#include "engine/render/FrameStats.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

constexpr int Width = 100;
constexpr int Height = 50;

void Quad(DrawList& list, float left, float top, float right, float bottom, std::uint32_t texture = 0) {
    const Vector2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Vector2 uvs[4] = {};
    list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
}

TEST(FrameStats, CountsCallsTrianglesAndTheCoveredShareOfTheScreen) {
    const struct {
        const char* Name;
        std::function<void(DrawList&)> Record;
        std::size_t DrawCalls;
        std::size_t Triangles;
        double Overdraw;
    } cases[] = {
        {"nothing", [](DrawList&) {}, 0, 0, 0},
        {"the screen", [](DrawList& list) { Quad(list, 0, 0, Width, Height); }, 1, 2, 1},
        {"twice in one batch",
         [](DrawList& list) {
             Quad(list, 0, 0, Width, Height);
             Quad(list, 0, 0, Width, Height);
         },
         1, 4, 2},
        {"a batch a texture",
         [](DrawList& list) {
             Quad(list, 0, 0, Width, Height, 1);
             Quad(list, 0, 0, Width / 2, Height, 2);
         },
         2, 4, 1.5},
        {"half off the screen", [](DrawList& list) { Quad(list, -50, -25, 50, 25); }, 1, 2, 0.25},
        {"wholly off it", [](DrawList& list) { Quad(list, 200, 0, 300, 50); }, 1, 2, 0},
        {"clipped to a quarter",
         [](DrawList& list) {
             list.PushClip({0, 0, Width / 2, Height / 2});
             Quad(list, 0, 0, Width, Height);
         },
         1, 2, 0.25},
        // SDL would draw an empty clip unclipped; the device skips it, and so does the count.
        {"an empty clip",
         [](DrawList& list) {
             list.PushClip({10, 10, 0, 0});
             Quad(list, 0, 0, Width, Height);
         },
         0, 0, 0},
        {"a triangle across a corner",
         [](DrawList& list) {
             auto& batch = list.Batch(0);
             batch.Vertices = {{{-20, 0}, {}, {}}, {{20, 0}, {}, {}}, {{0, -20}, {}, {}}};
             batch.Indices = {0, 1, 2};
         },
         1, 1, 0},
        // Of its 1600 pixels, those above the bottom edge: the width 40 (1 - y / 80) from y 0 to 50.
        {"a triangle across the bottom edge",
         [](DrawList& list) {
             auto& batch = list.Batch(0);
             batch.Vertices = {{{0, 0}, {}, {}}, {{40, 0}, {}, {}}, {{0, 80}, {}, {}}};
             batch.Indices = {0, 1, 2};
         },
         1, 1, 1375.0 / (Width * Height)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawList list;
        c.Record(list);
        const FrameStats stats = FrameStats::Of(list, Width, Height);
        EXPECT_EQ(stats.DrawCalls, c.DrawCalls);
        EXPECT_EQ(stats.Triangles, c.Triangles);
        EXPECT_NEAR(stats.Overdraw, c.Overdraw, 1e-6);
    }
}

}  // namespace
}  // namespace engine
