/*
 * Records scenes into draw lists and checks the batches, positions, tints and texture coordinates
 * in them, without drawing to a window. Each test builds a scene with the fixture, and Record
 * turns the active scene into a list as it stands at that moment, so a test can change a component
 * and record again. On the fixture's screen the world origin falls on pixel (640, 360), one unit
 * is 72 pixels, and pixel y grows downwards while world y grows upwards.
 */
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

class SceneRendererTest : public testing::SceneFixture {
protected:
    SceneRendererTest() {
        // The pixel positions expected below hold for this size only.
        Screen::Width = 1280;
        Screen::Height = 720;
    }

    // A 100x100 pixel sprite (one world unit square) of a 200x100 texture.
    static std::shared_ptr<const Sprite> Square() {
        // The sprite spans x from 50 to 150 of a texture 200 wide and its full height, hence the u
        // range 0.25 to 0.75 and v range 0 to 1 expected further down.
        return TextureCache::MakeSprite(std::make_shared<Texture>(Texture{7, 200, 100}), {50, 0, 100, 100});
    }

    static SpriteRenderer& AddSprite(Scene& scene, const char* name, int order, Color color) {
        auto& renderer = scene.CreateObject(name).AddComponent<SpriteRenderer>();
        renderer.Image = Square();
        renderer.SortingOrder = order;
        renderer.Color = color;
        return renderer;
    }

    DrawList Record() {
        DrawList list;
        SceneRenderer::Record(*Manager.ActiveScene(), list);
        return list;
    }

    // The tint of each quad (or shape), in drawing order.
    static std::vector<Color> QuadTints(const DrawList& list) {
        std::vector<Color> tints;
        // A quad has four vertices of one tint, so reading every fourth gives one colour a sprite.
        for (const auto& batch : list.Batches())
            for (std::size_t i = 0; i < batch.Vertices.size(); i += 4) tints.push_back(batch.Vertices[i].Tint);
        return tints;
    }
};

// Distinct tints identify the sprites in a draw list, which holds no object names.
const Color A{1, 0, 0, 1}, B{0, 1, 0, 1}, C{0, 0, 1, 1}, D{1, 1, 0, 1};

TEST_F(SceneRendererTest, LowerOrdersDrawFirstAndEqualOrdersInCreationOrder) {
    Load([](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>().BackgroundColor = {0.2f, 0.3f, 0.4f, 1};
        AddSprite(scene, "A", 5, A);
        AddSprite(scene, "B", -1, B);
        auto& c = AddSprite(scene, "C", 5, C);
        // A second renderer on the same object follows it.
        auto& d = c.GetGameObject().AddComponent<SpriteRenderer>();
        d.Image = Square();
        d.SortingOrder = 5;
        d.Color = D;
    });
    const DrawList list = Record();
    EXPECT_EQ(list.Background, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(QuadTints(list), (std::vector<Color>{B, A, C, D}));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Load([](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        AddSprite(scene, "A", 0, A).GetGameObject().SetActive(false);
        // Here the object stays active and just its renderer is off.
        AddSprite(scene, "B", 0, B).SetEnabled(false);
        auto& parent = scene.CreateObject("Parent");
        parent.SetActive(false);
        auto& child = AddSprite(scene, "C", 0, C);
        // This object's own flag is on; it is hidden through its inactive parent alone.
        child.GetTransform().SetParent(&parent.GetTransform());
        AddSprite(scene, "D", 0, D);
    });
    EXPECT_EQ(QuadTints(Record()), (std::vector<Color>{D}));
}

TEST_F(SceneRendererTest, WithoutACameraOnlyABlackBackgroundIsRecorded) {
    Load([](Scene& scene) { AddSprite(scene, "A", 0, A); });
    const DrawList list = Record();
    EXPECT_EQ(list.Background, (Color{0, 0, 0, 1}));
    // The scene holds a sprite, but without a camera it adds no triangles.
    EXPECT_EQ(list.TriangleCount(), 0u);
}

TEST_F(SceneRendererTest, ASpriteSitsOnItsPivotAndANegativeScaleMirrorsIt) {
    SpriteRenderer* sprite = nullptr;
    Load([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        sprite = &AddSprite(scene, "A", 0, {1, 1, 1, 0.5f});
    });
    // Records afresh on each call, so it sees the sprite as last changed.
    auto corners = [&] {
        const DrawList list = Record();
        const auto& vertices = list.Batches().at(0).Vertices;
        EXPECT_EQ(list.Batches()[0].TextureId, 7u);
        std::vector<Vector2> positions;
        for (const auto& v : vertices) positions.push_back(v.Position);
        // The sprite's part of the texture, whatever the mirroring.
        EXPECT_EQ(vertices[0].Uv, (Vector2{0.25f, 0}));
        EXPECT_EQ(vertices[2].Uv, (Vector2{0.75f, 1}));
        EXPECT_FLOAT_EQ(vertices[0].Tint.a, 0.5f);
        return positions;
    };
    // Centred pivot: one unit square around the object, 72 pixels on the screen.
    EXPECT_EQ(corners(), (std::vector<Vector2>{{604, 324}, {676, 324}, {676, 396}, {604, 396}}));

    sprite->GetTransform().LocalScale = {-1, 1, 1};
    // The x positions swap between the corners while the texture coordinates stay with their
    // vertices, and that is what flips the picture.
    EXPECT_EQ(corners(), (std::vector<Vector2>{{676, 324}, {604, 324}, {604, 396}, {676, 396}}));

    // The renderer holds its sprite as const, so the pivot is changed on a copy that then replaces
    // it.
    auto pivoted = std::make_shared<Sprite>(*sprite->Image);
    pivoted->Pivot = {0, 0};
    sprite->Image = pivoted;
    sprite->GetTransform().LocalScale = {1, 1, 1};
    sprite->GetTransform().LocalPosition = {1, 1, 0};
    // Pivot (0, 0) is the lower left corner. The object at (1, 1) lands on pixel (712, 288), and
    // the sprite reaches one unit right and up from there, to (784, 216).
    EXPECT_EQ(corners(), (std::vector<Vector2>{{712, 216}, {784, 216}, {784, 288}, {712, 288}}));
}

TEST_F(SceneRendererTest, ShapesDrawAtTheirTransformBetweenSpritesByOrder) {
    Load([](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        AddSprite(scene, "Back", -1, A);
        auto& object = scene.CreateObject("Shapes");
        object.GetTransform().LocalPosition = {2, 0, 0};
        object.GetTransform().LocalScale = {2, 2, 1};
        auto& shapes = object.AddComponent<ShapeRenderer>();
        shapes.Shapes.push_back(Shape::Circle({0, 0}, 0.5f, {1, 1, 1, 1}).WithOutline({0, 0, 0, 1}, 0.05f));
        shapes.Color = {1, 0.5f, 1, 1};
        AddSprite(scene, "Front", 1, B);
    });
    const DrawList list = Record();
    // Both sprites use texture 7, but joining them would draw one on the wrong side of the shapes,
    // so order splits them into separate batches.
    ASSERT_EQ(list.Batches().size(), 3u);  // sprite, shapes (flat), sprite
    const auto& shape = list.Batches()[1];
    EXPECT_EQ(shape.TextureId, 0u);
    // A circle of one unit radius (0.5 scaled by 2) around (2, 0): 72 pixels around (784, 360). The
    // outline, 0.05 units scaled by 2, is 7.2 pixels wide: its full core reaches 3.1 pixels out, the
    // feather one more.
    float farthest = 0;
    for (const auto& v : shape.Vertices) farthest = std::max(farthest, Vector2::Distance(v.Position, {784, 360}));
    EXPECT_NEAR(farthest, 72 + 3.1f + 1, 0.05f);  // the joints reach a little further
    // The renderer's colour multiplies the shape's: white times a green of 0.5 gives 0.5.
    EXPECT_FLOAT_EQ(shape.Vertices[0].Tint.g, 0.5f);
    EXPECT_EQ(list.Batches()[2].Vertices[0].Tint, B);
}

TEST_F(SceneRendererTest, AMovedOrFadedShapeDrawsAsAFreshOneAndAChangedOneIsTessellatedAgain) {
    ShapeRenderer* shapes = nullptr;
    Load([&](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        shapes = &scene.CreateObject("Shapes").AddComponent<ShapeRenderer>();
        shapes->Shapes.push_back(Shape::Circle({0, 0}, 0.5f, {1, 1, 1, 1}).WithOutline({0, 0, 0, 1}, 0.05f));
    });
    // Draws the shapes once where they start, so that the next recording has to cope with a
    // renderer that has already been drawn.
    Record();
    shapes->GetTransform().LocalPosition = {1.5f, -0.5f, 0};
    shapes->Color = {1, 0.5f, 1, 0.5f};
    const DrawList moved = Record();

    // A renderer that was never drawn, given the same place, shapes and colour, supplies the
    // expected result.
    auto& fresh = Manager.ActiveScene()->CreateObject("Fresh").AddComponent<ShapeRenderer>();
    fresh.GetTransform().LocalPosition = shapes->GetTransform().LocalPosition;
    fresh.Shapes = shapes->Shapes;
    fresh.Color = shapes->Color;
    // Leaves the fresh renderer as the only one in the recording, so the two lists can be compared
    // batch by batch.
    shapes->SetEnabled(false);
    const DrawList expected = Record();
    ASSERT_EQ(moved.Batches().size(), 1u);
    ASSERT_EQ(expected.Batches().size(), 1u);
    const auto& a = moved.Batches()[0];
    const auto& b = expected.Batches()[0];
    ASSERT_EQ(a.Vertices.size(), b.Vertices.size());
    EXPECT_EQ(a.Indices, b.Indices);
    for (std::size_t i = 0; i < a.Vertices.size(); ++i) {
        // Positions may differ by rounding, within a thousandth of a pixel; tints must match
        // exactly.
        EXPECT_LT(Vector2::Distance(a.Vertices[i].Position, b.Vertices[i].Position), 1e-3f) << i;
        EXPECT_EQ(a.Vertices[i].Tint, b.Vertices[i].Tint) << i;
    }

    fresh.SetEnabled(false);
    shapes->SetEnabled(true);
    // Larger on screen, a circle takes more segments.
    shapes->GetTransform().LocalScale = {3, 3, 1};
    EXPECT_GT(Record().Batches()[0].Vertices.size(), a.Vertices.size());
    // A shape changed in place is drawn as it now is.
    const auto farthest = [&] {
        const DrawList list = Record();
        float distance = 0;
        // The object at (1.5, -0.5) has its centre at pixel (640 + 108, 360 + 36) = (748, 396).
        for (const auto& v : list.Batches()[0].Vertices)
            distance = std::max(distance, Vector2::Distance(v.Position, {748, 396}));
        return distance;
    };
    const float before = farthest();
    shapes->Shapes[0].Size = {2, 2};
    // Doubling the size from 1 to 2 adds 0.5 to the radius; scaled by 3 at 72 pixels a unit, the
    // edge moves out by 108 pixels.
    EXPECT_NEAR(farthest() - before, 0.5f * 3 * 72, 0.5f);
}

TEST_F(SceneRendererTest, SpritesOfOneAtlasAtOneOrderAreOneDrawCall) {
    Load([](Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        auto atlas = std::make_shared<Texture>(Texture{9, 512, 512});
        for (int i = 0; i < 30; ++i) {
            auto& object = scene.CreateObject("Piece");
            object.GetTransform().LocalPosition = {float(i % 6) - 3, float(i / 6) - 2, 0};
            auto& renderer = object.AddComponent<SpriteRenderer>();
            // The atlas is 8 cells of 64 pixels across, so the 30 sprites show different parts of
            // one texture.
            renderer.Image = TextureCache::MakeSprite(atlas, {float(i % 8) * 64, float(i / 8) * 64, 64, 64});
            // Tints alternate to show that a change of colour does not split a batch: the tint is
            // stored in the vertices.
            renderer.Color = i % 2 ? A : B;
        }
    });
    const DrawList list = Record();
    const FrameStats stats = FrameStats::Of(list, Screen::Width, Screen::Height);
    EXPECT_EQ(stats.DrawCalls, 1u);
    // Two triangles for each of the 30 sprites.
    EXPECT_EQ(stats.Triangles, 60u);
}

}  // namespace
}  // namespace engine
