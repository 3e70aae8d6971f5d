// What the world's effects record: particles as discs of their size and colour at their age, and
// the camera's post-processing pass (a vignette texture over the world, the colour grading asked of
// the device before the interface).

#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class WorldEffectsTest : public testing::SceneFixture {
protected:
    WorldEffectsTest() {
        Screen::Width = 1280;
        Screen::Height = 720;
    }

    DrawList Record() {
        DrawList list;
        SceneRenderer::Record(*Manager.ActiveScene(), list);
        return list;
    }
};

// The opaque vertices of a fill (its inner ring) of one colour: their bounds give the disc.
struct Disc {
    Vector2 Min{1e9f, 1e9f};
    Vector2 Max{-1e9f, -1e9f};
    Color Tint;
};

std::vector<Disc> Discs(const DrawBatch& batch) {
    // Each disc's vertices come in (inner, outer) pairs; a disc ends where the colour changes.
    std::vector<Disc> discs;
    for (std::size_t i = 0; i + 1 < batch.Vertices.size(); i += 2) {
        const Vertex& inner = batch.Vertices[i];
        if (discs.empty() || discs.back().Tint != inner.Tint) discs.push_back({.Tint = inner.Tint});
        auto& disc = discs.back();
        disc.Min = {std::min(disc.Min.x, inner.Position.x), std::min(disc.Min.y, inner.Position.y)};
        disc.Max = {std::max(disc.Max.x, inner.Position.x), std::max(disc.Max.y, inner.Position.y)};
    }
    return discs;
}

TEST_F(WorldEffectsTest, ParticlesAreDiscsOfTheirSizeAndColourAtTheirAge) {
    ParticleSystem* fx = nullptr;
    Load([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        auto& object = scene.CreateObject("Fx");
        object.GetTransform().LocalPosition = {1, 0, 0};
        fx = &object.AddComponent<ParticleSystem>();
        fx->Rate = 0;
    });
    EXPECT_TRUE(Record().Batches().empty());

    fx->Rate = 1;
    fx->Lifetime = 2;
    fx->Speed = 1;
    fx->Direction = {0, 1};
    fx->SpreadDegrees = 0;
    fx->StartSize = 1;
    fx->EndSize = 0;
    fx->StartColor = {1, 0, 0, 1};
    fx->EndColor = {0, 0, 1, 0};
    fx->Simulate(1);  // born now, at the emitter
    fx->Simulate(1);  // one second old: one unit up, half its size, half-way in colour

    const DrawList list = Record();
    ASSERT_EQ(list.Batches().size(), 1u);
    const auto discs = Discs(list.Batches()[0]);
    ASSERT_EQ(discs.size(), 2u);
    // The newest (full size, at (1, 0): pixel (712, 360)) and the older one (half, at (1, 1)).
    const struct {
        Vector2 Centre;
        float Radius;
        Color Tint;
    } expected[] = {{{712, 360}, 36, {1, 0, 0, 1}}, {{712, 288}, 18, {0.5f, 0, 0.5f, 0.5f}}};
    for (int i = 0; i < 2; ++i) {
        const auto& disc = discs[std::size_t(1 - i)];
        EXPECT_NEAR((disc.Min.x + disc.Max.x) / 2, expected[i].Centre.x, 0.25f);
        EXPECT_NEAR((disc.Min.y + disc.Max.y) / 2, expected[i].Centre.y, 0.25f);
        // The inner ring sits about half a pixel inside the edge.
        EXPECT_NEAR((disc.Max.x - disc.Min.x) / 2, expected[i].Radius - 0.5f, 0.25f);
        EXPECT_NEAR(disc.Tint.r, expected[i].Tint.r, 1e-5f);
        EXPECT_NEAR(disc.Tint.b, expected[i].Tint.b, 1e-5f);
        EXPECT_NEAR(disc.Tint.a, expected[i].Tint.a, 1e-5f);
    }
}

TEST_F(WorldEffectsTest, AnEnabledPassDarkensTheCornersAndGradesTheWorld) {
    PostProcess* pass = nullptr;
    Load([&](Scene& scene) {
        auto& camera = scene.CreateObject("Camera");
        camera.AddComponent<Camera>();
        pass = &camera.AddComponent<PostProcess>();
        pass->Vignette = 0.5f;
        pass->VignetteColor = {0.1f, 0, 0, 1};
        pass->Saturation = 0.8f;
        pass->Tint = {1, 0.9f, 0.8f, 1};
        scene.CreateObject("Shape").AddComponent<ShapeRenderer>().Shapes.push_back(
            Shape::Circle({0, 0}, 1, {1, 1, 1, 1}));
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& panel = scene.CreateObject("Panel", &canvas.GetTransform());
        panel.AddComponent<RectTransform>();
        panel.AddComponent<Image>();
    });
    testing::CountingDevice device;
    RenderDevice::Current = &device;
    DrawList list = Record();
    // The interface after the world, flat colour as well, is not graded.
    CanvasRenderer::Record(*Manager.ActiveScene(), list);
    RenderDevice::Current = nullptr;
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[2].Vertices.size(), 4u);
    // The shape, then the vignette's quad: the world.
    ASSERT_TRUE(list.Grade);
    EXPECT_EQ(list.Grade->Batches, 2u);
    EXPECT_FLOAT_EQ(list.Grade->Saturation, 0.8f);
    EXPECT_EQ(list.Grade->Tint, (Color{1, 0.9f, 0.8f, 1}));

    // The vignette covers the screen: clear in the middle, the full strength in the corners.
    const DrawBatch& vignette = list.Batches()[1];
    ASSERT_EQ(vignette.Vertices.size(), 4u);
    EXPECT_EQ(vignette.Vertices[0].Position, (Vector2{0, 0}));
    EXPECT_EQ(vignette.Vertices[2].Position, (Vector2{1280, 720}));
    const Bitmap& pixels = device.LastBitmap;
    ASSERT_GT(pixels.Width, 0);
    const auto alphaAt = [&](float u, float v) {
        return pixels.At(std::min(int(u * pixels.Width), pixels.Width - 1),
                         std::min(int(v * pixels.Height), pixels.Height - 1))[3];
    };
    EXPECT_EQ(alphaAt(0.5f, 0.5f), 0);
    EXPECT_EQ(alphaAt(0, 0), 128);
    EXPECT_EQ(alphaAt(1, 1), 128);
    EXPECT_GT(alphaAt(0, 0.5f), 0);
    EXPECT_LT(alphaAt(0, 0.5f), 128);
    EXPECT_EQ(pixels.At(0, 0)[0], 26);
    // Drawn again, the vignette is the same texture.
    RenderDevice::Current = &device;
    Record();
    RenderDevice::Current = nullptr;
    EXPECT_EQ(device.Created, 1);

    pass->SetEnabled(false);
    const DrawList plain = Record();
    EXPECT_EQ(plain.Batches().size(), 1u);
    EXPECT_FALSE(plain.Grade);
}

TEST_F(WorldEffectsTest, APassThatChangesNoColourAsksForNoGrading) {
    Load([&](Scene& scene) {
        auto& camera = scene.CreateObject("Camera");
        camera.AddComponent<Camera>();
        auto& pass = camera.AddComponent<PostProcess>();
        pass.Saturation = 1;
        pass.Tint = {1, 1, 1, 1};
        pass.Vignette = 0;
    });
    const DrawList list = Record();
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_FALSE(list.Grade);
}

}  // namespace
}  // namespace engine
