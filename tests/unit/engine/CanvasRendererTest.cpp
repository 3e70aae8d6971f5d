/*
 * Builds small canvases, records them into a draw list and checks the resulting batches: their
 * order, vertices, tints and texture coordinates. Most expected positions follow from a 1600 x
 * 1000 screen whose centre is (800, 500), with y growing downwards. The label tests also count the
 * textures that the fixture's device creates and releases, which shows when text pixels are reused
 * and when they are dropped.
 */
#include "engine/ui/CanvasRenderer.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class CanvasRendererTest : public testing::UiFixture {
protected:
    CanvasRendererTest() : UiFixture(true) {}

    // Records the scene that is active at the time of the call, so it must follow Build. Each call
    // starts from an empty list, while cached text carries over between calls.
    DrawList Record() {
        DrawList list;
        CanvasRenderer::Record(*Manager.ActiveScene(), list);
        return list;
    }

    // The window pixels of the vertices of the batch.
    static std::vector<Vector2> Positions(const DrawBatch& batch) {
        std::vector<Vector2> positions;
        for (const auto& vertex : batch.Vertices) positions.push_back(vertex.Position);
        return positions;
    }

    Text& MakeLabel(Scene& scene, Transform& parent, const std::string& text) {
        auto& label = scene.CreateObject("Label", &parent).AddComponent<Text>();
        label.SetText(text);
        return label;
    }
};

TEST_F(CanvasRendererTest, ElementsDrawInTreeOrderWithTheirGroupsAlpha) {
    Build([&](Scene& scene, Transform& canvas) {
        // The panel is 400 square around (800, 500), so its first corner is (600, 300). The
        // group's alpha multiplies the image's own, 0.5 * 0.8 = 0.4, and reaches the children too:
        // the icon's opaque image ends at 0.5.
        auto& panel = Box(scene, "Panel", canvas, {}, {400, 400});
        panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
        panel.GetComponent<Image>()->Color = {1, 0, 0, 0.8f};
        Box(scene, "Hidden", panel.GetTransform(), {}, {10, 10}).SetActive(false);
        auto& icon = Box(scene, "Icon", panel.GetTransform(), {}, {10, 10});
        // The sprite covers x 50 to 150 of a texture 200 wide, hence u from 0.25 to 0.75, and its
        // full height, hence v from 0 to 1.
        icon.GetComponent<Image>()->Sprite =
            TextureCache::MakeSprite(std::make_shared<Texture>(Texture{7, 200, 100}), {50, 0, 100, 100});
        auto& top = scene.CreateObject("Top");
        top.AddComponent<Canvas>().SortOrder = 1;
        Box(scene, "Above", top.GetTransform(), {}, {20, 20});
        // A canvas made later but below.
        Box(scene, "Below", canvas, {}, {30, 30});
    });
    const auto list = Record();
    // The icon's texture splits the untextured quads into one batch before it and one after it,
    // which makes three. Drawing order wins over merging by texture.
    ASSERT_EQ(list.Batches().size(), 3u);
    const auto& flat = list.Batches()[0];
    EXPECT_EQ(flat.TextureId, 0u);
    EXPECT_FLOAT_EQ(flat.Vertices[0].Tint.a, 0.4f);
    EXPECT_EQ(Positions(flat)[0], (Vector2{600, 300}));
    const auto& icon = list.Batches()[1];
    EXPECT_EQ(icon.TextureId, 7u);
    EXPECT_FLOAT_EQ(icon.Vertices[0].Tint.a, 0.5f);
    EXPECT_EQ(icon.Vertices[0].Uv, (Vector2{0.25f, 0}));
    EXPECT_EQ(icon.Vertices[2].Uv, (Vector2{0.75f, 1}));
    // "Below" (30 square) joins the flat batch after the icon, then "Above" (20 square).
    EXPECT_EQ(Positions(list.Batches()[2])[0], (Vector2{785, 485}));
    // Each quad has four vertices, so index 4 is the first corner of the second quad: 800 - 10 and
    // 500 - 10.
    EXPECT_EQ(Positions(list.Batches()[2])[4], (Vector2{790, 490}));
}

TEST_F(CanvasRendererTest, FillsShowPartOfTheImage) {
    // RightEdge is the largest x among the vertices, and 0 skips that check. The image spans x 700
    // to 900, so a horizontal fill of 0.25 ends at 700 + 0.25 * 200 = 750. FillMethod::None
    // ignores the amount, a fill of 0 draws nothing, and a full radial fill is a plain quad again.
    struct Case {
        FillMethod Fill;
        float Amount;
        std::size_t Triangles;
        float RightEdge;
    };
    const Case cases[] = {
        {FillMethod::None, 0.3f, 2, 900},    {FillMethod::Horizontal, 0.25f, 2, 750},
        {FillMethod::Horizontal, 0, 0, 0},   {FillMethod::Radial360, 0.5f, 3, 900},
        {FillMethod::Radial360, 0.1f, 1, 0}, {FillMethod::Radial360, 1, 2, 900},
    };
    for (const auto& c : cases) {
        Image* image = nullptr;
        Build([&](Scene& scene, Transform& canvas) {
            image = Box(scene, "Fill", canvas, {}, {200, 200}).GetComponent<Image>();
        });
        image->Fill = c.Fill;
        image->FillAmount = c.Amount;
        const auto list = Record();
        EXPECT_EQ(list.TriangleCount(), c.Triangles) << static_cast<int>(c.Fill) << " " << c.Amount;
        if (c.RightEdge > 0) {
            float right = 0;
            for (auto p : Positions(list.Batches()[0])) right = std::max(right, p.x);
            EXPECT_FLOAT_EQ(right, c.RightEdge);
        }
    }
}

TEST_F(CanvasRendererTest, AStaticLabelIsRasterisedOnceAtTheScreensScale) {
    Screen::Width = 3200;
    Screen::Height = 2000;
    Text* label = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        label = &MakeLabel(scene, Box(scene, "Box", canvas, {0.25f, 0}, {400, 100}).GetTransform(), "abc");
        label->Alignment = TextAlignment::Left;
    });
    // The count runs on across tests, so only the difference from here says anything about this
    // label.
    const auto before = TextCache::RasterisedCount();
    for (int i = 0; i < 5; ++i) {
        Frame(FrameStep);
        Record();
    }
    // The label's colour is applied as the vertex tint, so fading it needs no new pixels.
    label->Color.a = 0.5f;
    const auto list = Record();
    EXPECT_EQ(TextCache::RasterisedCount() - before, 1);
    EXPECT_EQ(Device.Created, 1);
    // 32 reference pixels drawn at 2 screen pixels each: 3 characters of 32 pixels, 64 tall.
    EXPECT_EQ(Device.LastBitmap.Width, 96);
    EXPECT_EQ(Device.LastBitmap.Height, 64);
    const auto& quad = list.Batches().back();
    EXPECT_FLOAT_EQ(quad.Vertices[0].Tint.a, 0.5f);
    // The box's left edge is at 1600 - 400 + 0.5: the label, centred on its height, snaps to whole
    // pixels.
    EXPECT_EQ(Positions(quad)[0], (Vector2{1201, 968}));
    // The bitmap is drawn at its own size: 1201 + 96 = 1297 across, and 1000 - 32 to 1000 + 32
    // down.
    EXPECT_EQ(Positions(quad)[2], (Vector2{1297, 1032}));

    label->SetText("abcd");
    Record();
    EXPECT_EQ(Device.Created, 2);
    // New text needs a new texture, and the one for the old text is given back.
    EXPECT_EQ(*Device.Released, 1);
    Manager.ActiveScene()->Destroy(label->GetGameObject());
    // The destroyed label's texture is checked after a further frame has run.
    Frame(FrameStep);
    EXPECT_EQ(*Device.Released, 2);
}

TEST_F(CanvasRendererTest, LabelsWithTheSameTextAndLookShareTheirPixels) {
    Build([&](Scene& scene, Transform& canvas) {
        MakeLabel(scene, canvas, "Gold");
        MakeLabel(scene, canvas, "Gold");
        // The visible text is the same, but a colour tag is part of the look, so this label gets
        // pixels of its own: two textures for three labels.
        MakeLabel(scene, canvas, "<color=yellow>Gold</color>");
    });
    Record();
    EXPECT_EQ(Device.Created, 2);
}

TEST_F(CanvasRendererTest, InlineSpritesDrawWhereTheirPlaceholdersAre) {
    Build([&](Scene& scene, Transform& canvas) {
        auto& label = MakeLabel(scene, canvas, "a<sprite=0>b<sprite=3>");
        label.Alignment = TextAlignment::TopLeft;
        label.FontSize = 20;
        // There is a sprite for index 0 only. The placeholder for index 3 adds no quad, so the
        // last batch has just four vertices.
        label.InlineSprites = {TextureCache::MakeSprite(std::make_shared<Texture>(Texture{9, 40, 40}), {0, 0, 40, 40})};
    });
    const auto list = Record();
    const auto& sprite = list.Batches().back();
    ASSERT_EQ(sprite.TextureId, 9u);
    EXPECT_EQ(sprite.Vertices.size(), 4u);
    // A character is half the font size wide here, so the "a" takes 10 pixels and the sprite
    // starts at x 10. The 40 pixel sprite is drawn at the font size, 20 square.
    EXPECT_EQ(Positions(sprite)[0], (Vector2{10, 0}));
    EXPECT_EQ(Positions(sprite)[2], (Vector2{30, 20}));
}

}  // namespace
}  // namespace engine
