#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

class UiLayoutTest : public testing::UiFixture {};

TEST_F(UiLayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta, Position;
        Rect Screen;
    };
    // The parent is 800x400 around the screen's centre (800, 500): x 400..1200, y 300..700 on screen.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {750, 475, 100, 50}},
        {"top-left corner, pivot there", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {410, 320, 100, 50}},
        {"bottom-right, pivot centred", {1, 0}, {1, 0}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {1150, 675, 100, 50}},
        {"stretched with 20 less", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {410, 310, 780, 380}},
        {"a band along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {400, 300, 800, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform* rect = nullptr;
        Build([&](Scene& scene, Transform& canvas) {
            auto& parent = Box(scene, "Parent", canvas, {}, {800, 400});
            rect = &scene.CreateObject("Child", &parent.GetTransform()).AddComponent<RectTransform>();
            rect->AnchorMin = c.AnchorMin;
            rect->AnchorMax = c.AnchorMax;
            rect->Pivot = c.Pivot;
            rect->SizeDelta = c.SizeDelta;
            rect->GetTransform().LocalPosition = Vector3(c.Position);
        });
        EXPECT_EQ(rect->ScreenRect(), c.Screen);
        EXPECT_EQ(rect->GetRect().width, c.Screen.width);
        const auto local = rect->ScreenToLocal({c.Screen.x, c.Screen.y + c.Screen.height});
        ASSERT_TRUE(local);
        EXPECT_NEAR(local->x, rect->GetRect().x, 1e-3f);
        EXPECT_NEAR(local->y, rect->GetRect().y, 1e-3f);
    }
}

TEST_F(UiLayoutTest, StretchInsetsTheElementFromEachEdge) {
    RectTransform* rect = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        auto& parent = Box(scene, "Parent", canvas, {}, {800, 400});
        rect = &scene.CreateObject("Child", &parent.GetTransform()).AddComponent<RectTransform>();
        rect->Stretch(10, 20, 30, 40);
    });
    EXPECT_EQ(rect->ScreenRect(), (Rect{410, 330, 770, 330}));
}

TEST_F(UiLayoutTest, TheCanvasIsAThousandTallAndAsWideAsTheScreensAspect) {
    Screen::Width = 2560;
    Screen::Height = 1080;
    RectTransform* corner = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        corner = &scene.CreateObject("Corner", &canvas).AddComponent<RectTransform>();
        corner->SetAnchored({1, 1}, {100, 100});
        corner->Pivot = {1, 1};
    });
    auto* canvas = CanvasObject->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->Scale(), 1.08f);
    EXPECT_NEAR(canvas->Size().x, 2370.37f, 0.01f);
    const Rect screen = corner->ScreenRect();
    EXPECT_NEAR(screen.x, 2560 - 108, 1e-3f);
    EXPECT_NEAR(screen.y, 0, 1e-3f);
    EXPECT_NEAR(screen.width, 108, 1e-3f);
}

TEST_F(UiLayoutTest, AGridPlacesActiveChildrenRowByRowAndAgainWhenTheyChange) {
    GridLayout* grid = nullptr;
    std::vector<GameObject*> cells;
    Build([&](Scene& scene, Transform& canvas) {
        auto& panel = Box(scene, "Panel", canvas, {}, {450, 400});
        grid = &panel.AddComponent<GridLayout>();
        grid->CellSize = {100, 80};
        grid->Spacing = {20, 10};
        grid->Padding = {30, 0, 15, 0};
        for (int i = 0; i < 5; ++i) cells.push_back(&Box(scene, "Cell", panel.GetTransform(), {}, {1, 1}));
    });
    // The panel spans x 575..1025, y 300..700: three cells of 100 and two gaps of 20 fit in 420.
    auto cellAt = [&](int i) { return cells[i]->GetComponent<RectTransform>()->ScreenRect(); };
    EXPECT_EQ(cellAt(0), (Rect{605, 315, 100, 80}));
    EXPECT_EQ(cellAt(2), (Rect{845, 315, 100, 80}));
    EXPECT_EQ(cellAt(3), (Rect{605, 405, 100, 80}));

    cells[0]->SetActive(false);
    grid->Constraint = GridConstraint::FixedColumnCount;
    grid->ConstraintCount = 2;
    Frame(FrameStep);
    EXPECT_EQ(cellAt(1), (Rect{605, 315, 100, 80}));
    EXPECT_EQ(cellAt(4), (Rect{725, 405, 100, 80}));
}

TEST_F(UiLayoutTest, AGridThatFitsItsHeightGrowsWithItsRows) {
    RectTransform* content = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        auto& panel = Box(scene, "Content", canvas, {}, {240, 0});
        content = panel.GetComponent<RectTransform>();
        auto& grid = panel.AddComponent<GridLayout>();
        grid.CellSize = {100, 100};
        grid.Spacing = {10, 10};
        grid.Padding = {0, 0, 5, 5};
        grid.FitHeight = true;
        for (int i = 0; i < 5; ++i) Box(scene, "Cell", panel.GetTransform(), {}, {1, 1});
    });
    Frame(FrameStep);
    // Two columns, three rows: 5 + 300 + 20 + 5.
    EXPECT_FLOAT_EQ(content->GetRect().height, 330);
}

TEST_F(UiLayoutTest, AWorldCanvasHangsInTheWorldAtAHundredReferencePixelsAUnit) {
    RectTransform* label = nullptr;
    Build([&](Scene& scene, Transform&) {
        // The camera shows 10 units over the screen's 1000 pixels: 100 pixels a unit.
        scene.CreateObject("Camera").AddComponent<Camera>();
        auto& world = scene.CreateObject("Over the hero");
        world.GetTransform().LocalPosition = {2, 1, 0};
        world.AddComponent<Canvas>().RenderMode = CanvasRenderMode::World;
        world.AddComponent<RectTransform>().SizeDelta = {200, 100};
        label = Box(scene, "Label", world.GetTransform(), {0, 50}, {200, 40}).GetComponent<RectTransform>();
    });
    // The canvas's centre is 2 units right of and 1 above the screen's centre: (1000, 400).
    EXPECT_EQ(label->ScreenRect(), (Rect{900, 330, 200, 40}));
}

}  // namespace
}  // namespace engine
