/*
 * Drives a scroll list with simulated pointer input and checks clicks, dragging, coasting, the
 * spring back and clipping. The fixture's constructor builds the scene, so every test starts with
 * the list at its top. Button clicks land in the event list that TakeEvents empties, while the
 * content's vertical offset tells how far the list has scrolled.
 */
#include "engine/ui/ScrollList.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
namespace {

// A 400x400 viewport in the middle of the screen, holding a 1000 tall column of 100 tall buttons
// ("Item 0" at the top).
class ScrollListTest : public testing::UiFixture {
protected:
    ScrollListTest() {
        Build([&](Scene& scene, Transform& canvas) {
            auto& viewport = Box(scene, "Viewport", canvas, {}, {400, 400});
            List = &viewport.AddComponent<ScrollList>();
            auto& content = scene.CreateObject("Content", &viewport.GetTransform()).AddComponent<RectTransform>();
            // Anchored and pivoted at its top centre, the content has offset 0 when its top meets
            // the viewport's. Scrolling towards the last item raises it, up to 1000 - 400 = 600.
            content.AnchorMin = content.AnchorMax = content.Pivot = {0.5f, 1};
            content.SizeDelta = {400, 1000};
            List->Content = content;
            for (int i = 0; i < 10; ++i) {
                const std::string name = "Item " + std::to_string(i);
                auto& item = Box(scene, name, content.GetTransform(), {0, -50.0f - 100 * i}, {400, 100});
                item.GetComponent<RectTransform>()->AnchorMin =
                    item.GetComponent<RectTransform>()->AnchorMax = {0.5f, 1};
                // The name is captured by value because the loop's string is gone by the time a
                // click comes.
                item.AddComponent<Button>().OnClick.AddListener([this, name] { Recorded.push_back(name); });
            }
        });
    }

    float ContentY() const { return List->Content->GetTransform().LocalPosition.y; }

    void Drag(Vector2 from, Vector2 to, int steps = 8) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Up(to);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(FrameStep);
    }

    ScrollList* List = nullptr;
};

TEST_F(ScrollListTest, ATapOnAnItemClicksItButADragScrollsInsteadAndCoastsToAStop) {
    Tap({0, 150});
    EXPECT_EQ(TakeEvents(), testing::Events{"Item 0"});

    Drag({0, -100}, {0, 100});
    EXPECT_EQ(TakeEvents(), testing::Events{});
    // Dragged 200 up; the frame of the release already coasts on.
    const float released = ContentY();
    EXPECT_GT(released, 200);
    EXPECT_GT(List->Velocity().y, 0);
    Frames(5);
    const float coasting = ContentY();
    EXPECT_GT(coasting, released);
    // Long enough for the coast to end. The speed must then be exactly 0, so slowing down has to
    // finish in a real stop, and the content may not rest beyond its end at 600.
    Frames(600);
    EXPECT_EQ(List->Velocity().y, 0);
    EXPECT_GE(ContentY(), coasting);
    EXPECT_LE(ContentY(), 600.01f);
}

TEST_F(ScrollListTest, PulledPastTheTopTheContentFollowsLessAndSpringsBack) {
    Drag({0, 0}, {0, -200});
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -200);
    Frames(120);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollListTest, ItemsOutsideTheViewportAreClippedAndTakeNoPointer) {
    // Item 4 lies from 200 to 100 below the viewport's bottom edge.
    Tap({0, -250});
    EXPECT_EQ(TakeEvents(), testing::Events{});

    DrawList list;
    CanvasRenderer::Record(*Manager.ActiveScene(), list);
    // Buttons under the same clip share one batch, so the four visible ones give it 4 x 6 = 24
    // indices.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_FALSE(list.Batches()[0].Clip);  // the viewport's own image
    EXPECT_EQ(list.Batches()[1].Clip, (ClipRect{600, 300, 400, 400}));
    // Items 0 to 3 show; the rest are not drawn at all.
    EXPECT_EQ(list.Batches()[1].Indices.size(), 4u * 6);
}

}  // namespace
}  // namespace engine
