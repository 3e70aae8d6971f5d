/*
 * Drives a sliding panel through its hidden, opening, opened and hiding states and checks where it
 * stands on the way. Each test builds a panel, calls Show or Hide, runs frames of 0.1 s and then
 * reads state, position, scale or the canvas group. Show and Hide set up the start of the
 * animation at once, and the frames carry it on. With the default timing two frames bring a slide
 * half way and five take it past its end, which is where the frame counts come from.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/TweenPanel.h"
#include "unit/game/TweenFixture.h"

namespace thornvale {
namespace {

using engine::Vector3;

// A panel resting at (0, 0) under a canvas 1000 reference pixels tall, sliding up out of view.
class TweenPanelTest : public TweenFixture {
protected:
    TweenPanel& MakePanel(bool active) {
        auto& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& panel = Make("Panel", &canvas.GetTransform());
        Group = &panel.AddComponent<engine::CanvasGroup>();
        // The object is switched on or off before the panel component is added, because the panel
        // takes its first state from that: Opened when active, Hidden when not.
        panel.SetActive(active);
        auto& tween = panel.AddComponent<TweenPanel>();
        tween.TweenDirection = TweenDirection::Up;
        return tween;
    }

    static Vector3 Position(const TweenPanel& panel) { return panel.GetTransform().LocalPosition; }
    static bool Active(const TweenPanel& panel) { return panel.GetGameObject().ActiveSelf(); }

    // Set by MakePanel and null before it. The scene object owns the group.
    engine::CanvasGroup* Group = nullptr;
};

TEST_F(TweenPanelTest, StartsOpenedWhenActiveAsTheSceneIsBuiltElseHidden) {
    EXPECT_EQ(MakePanel(true).State, TweenPanelState::Opened);
    auto& panel = Make("Late").AddComponent<TweenPanel>();
    // Switching the object off directly, without Hide, must leave the panel Hidden as well.
    panel.GetGameObject().SetActive(false);
    EXPECT_EQ(panel.State, TweenPanelState::Hidden);
}

TEST_F(TweenPanelTest, ShowOnAnOpenedPanelDoesNothing) {
    auto& panel = MakePanel(true);
    panel.Show();
    Frames(5);
    EXPECT_EQ(panel.State, TweenPanelState::Opened);
    EXPECT_EQ(Position(panel), Vector3(0, 0, 0));
}

TEST_F(TweenPanelTest, HidingTwiceRunsOneHide) {
    auto& panel = MakePanel(true);
    panel.Hide();
    Frames(2);
    // This call comes 0.2 s into the first hide. If it started the slide afresh, the three frames
    // after it would not be enough to reach the end and the state would still be Hiding.
    panel.Hide();
    EXPECT_EQ(panel.State, TweenPanelState::Hiding);
    Frames(3);
    EXPECT_EQ(panel.State, TweenPanelState::Hidden);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Position(panel), Vector3(0, 1000, 0));
    EXPECT_FALSE(Group->Interactable);
}

TEST_F(TweenPanelTest, ShowingAHiddenPanelSlidesItInAndActivatesIt) {
    auto& panel = MakePanel(false);
    EXPECT_EQ(panel.State, TweenPanelState::Hidden);
    panel.Show();
    EXPECT_TRUE(Active(panel));
    // The panel is moved to its hidden place within Show, before any frame, so it never appears at
    // rest first.
    EXPECT_EQ(Position(panel), Vector3(0, 1000, 0));
    Frames(5);
    EXPECT_EQ(panel.State, TweenPanelState::Opened);
    EXPECT_EQ(Position(panel), Vector3(0, 0, 0));
    EXPECT_TRUE(Group->Interactable);
}

TEST_F(TweenPanelTest, HidingHalfwayThroughAnOpeningTurnsBackAndEndsHidden) {
    auto& panel = MakePanel(false);
    panel.Show();
    Frames(2);
    float halfway = Position(panel).y;
    EXPECT_NEAR(halfway, 500, 1e-2);
    panel.Hide();
    Frame(Tick);
    // Hiding starts from where the panel stands, so y grows from about 500 instead of jumping to
    // the rest position and sliding from 0.
    EXPECT_GT(Position(panel).y, halfway);
    Frames(4);
    EXPECT_EQ(panel.State, TweenPanelState::Hidden);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Position(panel), Vector3(0, 1000, 0));
}

TEST_F(TweenPanelTest, DirectionNoneWithTransparencyOnlyFades) {
    auto& panel = MakePanel(false);
    panel.Transparency = true;
    panel.Show(TweenDirection::None);
    // The fade writes its start value at once, so the panel is already transparent when its object
    // becomes active.
    EXPECT_EQ(Group->Alpha, 0);
    Frames(2);
    EXPECT_EQ(Position(panel), Vector3(0, 0, 0));
    EXPECT_NEAR(Group->Alpha, 0.5f, 1e-4);
    Frames(3);
    EXPECT_EQ(Group->Alpha, 1);
    EXPECT_EQ(panel.State, TweenPanelState::Opened);
}

TEST_F(TweenPanelTest, TheScaleLastsTheDefaultTimeoutWhateverTheSlideTakes) {
    auto& panel = MakePanel(false);
    panel.TweenScale = 0.8f;
    // The slide is given 1 s here. After 0.5 s the scale is back at 1 while the panel is still
    // Opening, so the end of the scale must not end the opening. Six more frames make 1.1 s and
    // finish the slide.
    panel.Show(1.0f);
    EXPECT_EQ(panel.GetTransform().LocalScale, Vector3(0.8f, 0.8f, 0.8f));
    Frames(5);
    EXPECT_EQ(panel.GetTransform().LocalScale, Vector3(1, 1, 1));
    EXPECT_EQ(panel.State, TweenPanelState::Opening);
    Frames(6);
    EXPECT_EQ(panel.State, TweenPanelState::Opened);
}

TEST_F(TweenPanelTest, ACustomPositionIsInThePanelsScaleFromItsRestOrTheOrigin) {
    auto& panel = MakePanel(true);
    panel.GetTransform().LocalPosition = {100, 50, 0};
    panel.GetTransform().LocalScale = {2, 3, 1};
    panel.UseCustomTweenPosition = true;
    panel.CustomTweenPosition = {10, 10};
    panel.Hide();
    // The custom offset is multiplied by the panel's scale and added to its rest: 100 + 2 * 10 =
    // 120 and 50 + 3 * 10 = 80. Without the rest position the offset alone remains, (20, 30). The
    // direction passed plays no part in either result.
    EXPECT_EQ(panel.GetHiddenPosition(TweenDirection::Left), engine::Vector2(120, 80));
    panel.IgnoreStartPosition = true;
    EXPECT_EQ(panel.GetHiddenPosition(TweenDirection::Left), engine::Vector2(20, 30));
}

}  // namespace
}  // namespace thornvale
