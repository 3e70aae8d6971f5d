/*
 * Exercises small layout, timing and template components on objects built by hand. A test makes
 * its objects, sets the component's public fields, then either calls Refresh and reads the result
 * at once or steps frames and looks again. Durations are therefore expressed as a number of
 * frames. The template tests count how often a factory runs and where its objects end up in the
 * hierarchy. Key presses go through the engine's global input, so the shared fixture clears that
 * state after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/FpsMonitor.h"
#include "game/common/FpsMonitorSwitch.h"
#include "game/common/GridFit.h"
#include "game/common/GridStretch.h"
#include "game/common/RotationHelper.h"
#include "game/common/SelfDestruct.h"
#include "game/common/TemplateCache.h"
#include "game/common/TemplatePreloader.h"
#include "game/common/ToggleTap.h"
#include "unit/game/TweenFixture.h"

namespace thornvale {
namespace {

class LayoutHelpersTest : public TweenFixture {
protected:
    // Input is static and outlives the fixture, so a key pushed by one test would otherwise still
    // be there for the next.
    ~LayoutHelpersTest() override { engine::Input::Reset(); }

    // The returned grid sits on the same object as the sized rectangle. A test adds its fitting
    // component to that object too, so all three work together.
    engine::GridLayout& MakeGrid(engine::Vector2 size) {
        auto& object = Make("Grid");
        object.AddComponent<engine::RectTransform>().SizeDelta = size;
        return object.AddComponent<engine::GridLayout>();
    }
};

TEST_F(LayoutHelpersTest, GridFitFillsTheWidthWithCellsNoWiderThanTheMaximum) {
    struct Case {
        float Width, MaxSize, Spacing, Padding, Cell;
    };
    // With paddings of 10 a width of 500 leaves 480. Four cells and three gaps of 20 would need
    // cells of 105, over the maximum of 100, so five cells share 480 - 80 = 400 and get 80 each. A
    // width of 0 gives 0, a single cell may be narrower than the maximum (50 - 20 = 30), and a
    // maximum of 0 yields one cell of the full width.
    for (auto c : {Case{500, 100, 20, 10, 80}, Case{500, 120, 0, 0, 100}, Case{0, 100, 0, 0, 0},
                   Case{50, 100, 20, 10, 30}, Case{100, 0, 0, 0, 100}}) {
        auto& grid = MakeGrid({c.Width, 100});
        grid.Padding = {c.Padding, c.Padding, 0, 0};
        // The vertical gap differs from the horizontal one, so a fit that took the wrong axis
        // would miss the expected width.
        grid.Spacing = {c.Spacing, 7};
        // Neither starting value is an expected result: x must be replaced, while y has to survive
        // until Square is set.
        grid.CellSize = {1, 42};
        auto& fit = grid.GetGameObject().AddComponent<GridFit>();
        fit.MaxSize = c.MaxSize;
        fit.Refresh();
        EXPECT_FLOAT_EQ(grid.CellSize.x, c.Cell) << c.Width << " wide, at most " << c.MaxSize;
        EXPECT_EQ(grid.CellSize.y, 42);
        fit.Square = true;
        fit.Refresh();
        EXPECT_FLOAT_EQ(grid.CellSize.y, c.Cell);
    }
}

TEST_F(LayoutHelpersTest, GridStretchFillsTheHeightWithRowsOfTheSameShape) {
    auto& grid = MakeGrid({400, 330});
    grid.Constraint = engine::GridConstraint::FixedRowCount;
    grid.ConstraintCount = 3;
    grid.Padding = {0, 0, 15, 15};
    grid.Spacing = {0, 10};
    grid.CellSize = {200, 100};
    auto& stretch = grid.GetGameObject().AddComponent<GridStretch>();
    stretch.Y = true;
    stretch.Refresh();
    EXPECT_NEAR(grid.CellSize.y, 93.333f, 1e-3);
    EXPECT_NEAR(grid.CellSize.x, 186.667f, 1e-3);
}

// An empty grid has no column count to divide by, so Refresh must leave the cell size alone.
TEST_F(LayoutHelpersTest, GridStretchWithoutCellsChangesNothing) {
    auto& grid = MakeGrid({400, 330});
    grid.CellSize = {200, 100};
    auto& stretch = grid.GetGameObject().AddComponent<GridStretch>();
    stretch.X = true;
    stretch.Refresh();
    EXPECT_EQ(grid.CellSize, engine::Vector2(200, 100));

    Make("Cell", &grid.GetTransform());
    Make("Cell", &grid.GetTransform());
    // Two active cells share 400 as 200 each, the size already set. Counting the inactive third
    // would make them about 133 wide, so the unchanged size shows that it is left out.
    Make("Hidden", &grid.GetTransform()).SetActive(false);
    stretch.Refresh();
    EXPECT_EQ(grid.CellSize, engine::Vector2(200, 100));
}

TEST_F(LayoutHelpersTest, RotationHelperTurnsUpTowardTheDirection) {
    struct Case {
        engine::Vector2 Direction;
        float Angle;
    };
    // Angles are in degrees, counter-clockwise from up. They equal atan2(y, x) minus 90: (-2, 2)
    // gives 135 - 90 = 45, and straight down gives -90 - 90 = -180, not 180. The zero vector would
    // come out as -90 by that formula, so its 0 is a case of its own.
    for (auto c : {Case{{1, 0}, -90}, Case{{-1, 0}, 90}, Case{{0, -1}, -180}, Case{{0, 1}, 0}, Case{{0, 0}, 0},
                   Case{{-2, 2}, 45}})
        EXPECT_NEAR(RotationHelper::Angle(c.Direction), c.Angle, 1e-4) << c.Direction.x << ", " << c.Direction.y;
}

TEST_F(LayoutHelpersTest, SelfDestructRemovesItsObjectAfterTheDelay) {
    auto& object = Make();
    object.AddComponent<SelfDestruct>().DelaySeconds = 0.5f;
    // The handle turns false once the object is destroyed, so the test can ask about it without
    // touching the dead reference.
    engine::Handle<engine::GameObject> handle(object);
    // The two checks bracket the delay: still there after four frames, gone after seven.
    Frames(4);
    EXPECT_TRUE(handle);
    Frames(3);
    EXPECT_FALSE(handle);
}

TEST_F(LayoutHelpersTest, ToggleTapFiresOnlyWhenTheToggleTurnsOn) {
    auto& object = Make();
    auto& toggle = object.AddComponent<engine::Toggle>();
    int clicks = 0;
    object.AddComponent<ToggleTap>().OnClick.AddListener([&] { ++clicks; });
    Frame(Tick);
    // Of the three changes two switch the toggle on, hence two clicks; the switch to off adds
    // none.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(clicks, 2);
}

TEST_F(LayoutHelpersTest, FpsMonitorStartsHiddenTogglesWithFAndShowsZeroWhilePaused) {
    auto& root = Make("Monitor root");
    auto& monitor = Make("Monitor", &root.GetTransform());
    auto& text = monitor.AddComponent<engine::Text>();
    monitor.AddComponent<FpsMonitor>().Text = text;
    // The switch sits on the parent, which stays active while the monitor below it is hidden.
    root.AddComponent<FpsMonitorSwitch>().Monitor = monitor;
    Frame(0.02f);
    EXPECT_FALSE(monitor.ActiveSelf());

    engine::Input::PushKey({"F", true});
    Frame(0.02f);
    engine::Input::PushKey({"F", false});
    EXPECT_TRUE(monitor.ActiveSelf());
    // 25 frames of 0.02 s make half a second, and 1 / 0.02 = 50 frames per second. The expected
    // label keeps its trailing space.
    Frames(25, 0.02f);
    EXPECT_EQ(text.GetText(), "50 FPS ");
    EXPECT_EQ(text.Color, (engine::Color{0, 1, 0, 1}));
    EXPECT_NEAR(FpsMonitor::Fps, 50, 0.01);

    // Past the interval that still held running frames, into one wholly paused.
    engine::Time::TimeScale = 0;
    Frames(60, 0.02f);
    EXPECT_EQ(text.GetText(), "0 FPS ");
    EXPECT_EQ(FpsMonitor::Fps, 0);
}

TEST_F(LayoutHelpersTest, TemplateCacheHandsOutReadyCopiesThenFreshOnes) {
    // Counts factory runs, which tells a copy taken from the cache from one built on demand.
    int built = 0;
    Template icon{"Icon", [&](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                      ++built;
                      return scene.CreateObject("Icon", parent);
                  }};
    auto& container = Make("Cache");
    container.SetActive(false);
    // Adding the component already builds the two copies, under the inactive container.
    Make("Holder").AddComponent<TemplateCache>(std::vector<Template>{icon}, 2, container);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(container.GetTransform().ChildCount(), 2u);

    auto& parent = Make("Parent").GetTransform();
    // Taking a copy moves it from the container to the new parent, where it becomes active. Two
    // requests empty the cache without a build, and the third has to run the factory again.
    auto& first = TemplateCache::CreateCopy(icon, parent);
    first.GetTransform().LocalPosition = {5, 5, 0};
    TemplateCache::CreateCopy(icon, parent);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(container.GetTransform().ChildCount(), 0u);
    EXPECT_EQ(first.GetTransform().Parent(), &parent);
    EXPECT_TRUE(first.ActiveInHierarchy());
    TemplateCache::CreateCopy(icon, parent);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(parent.ChildCount(), 3u);
}

TEST_F(LayoutHelpersTest, TemplatePreloaderLoadsCopiesThenDeactivatesOrRemovesThem) {
    Template icon{"Icon", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                      return scene.CreateObject("Icon", parent);
                  }};
    auto& kept = Make("Kept");
    auto& removed = Make("Removed");
    // The list names the template twice, so two copies are made at once. The last argument chooses
    // what the next frame does: false deactivates the copies and keeps them, true removes them.
    Make("Preloader").AddComponent<TemplatePreloader>(std::vector<Template>{icon, icon}, kept, false);
    Make("Preloader").AddComponent<TemplatePreloader>(std::vector<Template>{icon}, removed, true);
    EXPECT_EQ(kept.GetTransform().ChildCount(), 2u);
    Frame(Tick);
    // Stops the test on a wrong count, since the next line reads child 0.
    ASSERT_EQ(kept.GetTransform().ChildCount(), 2u);
    EXPECT_FALSE(kept.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
    EXPECT_EQ(removed.GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace thornvale
