/*
 * Drives pointers over small canvases and checks which objects hear of it, and in what order.
 * Buttons and listener components append their names to the fixture's one list of events, so a
 * single comparison covers both the events and their order. A test builds a scene, sends presses,
 * moves and releases at positions measured from the middle of the canvas, and then takes the list,
 * which leaves it empty for the next step. The listeners write through a pointer to that list, so
 * it has to outlive them.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Records what reaches its object, as "Name.Event".
class Listener : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    explicit Listener(testing::Events& events) : _events(&events) {}
    void OnPointerEnter(const PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(const PointerEventData&) override { Record("Down"); }
    void OnPointerUp(const PointerEventData&) override { Record("Up"); }
    void OnPointerClick(const PointerEventData&) override { Record("Click"); }

private:
    // The name is read when the event arrives, so one class serves any number of objects.
    void Record(const char* what) { _events->push_back(GetGameObject().Name + "." + what); }
    testing::Events* _events;
};

// Records the drags that reach its object.
class DragListener : public Component, public DragHandler {
public:
    explicit DragListener(testing::Events& events) : _events(&events) {}
    void OnBeginDrag(const PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Record("EndDrag"); }

private:
    void Record(const char* what) { _events->push_back(GetGameObject().Name + "." + what); }
    testing::Events* _events;
};

class EventSystemTest : public testing::UiFixture {
protected:
    Button& MakeButton(Scene& scene, Transform& parent, const std::string& name, Vector2 position,
                       Vector2 size = {200, 100}) {
        auto& button = Box(scene, name, parent, position, size).AddComponent<Button>();
        // The name is captured by value, because the listener runs long after the caller's string
        // may be gone. It is the button's first listener, so the click is recorded before any that
        // a test adds.
        button.OnClick.AddListener([this, name] { Recorded.push_back(name + ".OnClick"); });
        return button;
    }
};

TEST_F(EventSystemTest, TheTopmostElementTakesThePointerAndBlocksWhatLiesBelow) {
    Build([&](Scene& scene, Transform& canvas) {
        MakeButton(scene, canvas, "Below", {0, 0});
        MakeButton(scene, canvas, "Above", {50, 0});
    });
    // Below spans x -100 to 100 and Above -50 to 150. Both contain 80, and the later one is on
    // top; only Below contains -80.
    Tap({80, 0});
    Tap({-80, 0});
    EXPECT_EQ(TakeEvents(), (testing::Events{"Above.OnClick", "Below.OnClick"}));
    EXPECT_EQ(EventSystem::Raycast(*Manager.ActiveScene(), At({80, 0}))->Name, "Above");
    // No element lies at x 600, and the answer is then null rather than the canvas.
    EXPECT_EQ(EventSystem::Raycast(*Manager.ActiveScene(), At({600, 0})), nullptr);
}

TEST_F(EventSystemTest, ElementsThatTakeNoPointerLetItPassToWhatLiesBelow) {
    struct Case {
        const char* Name;
        std::function<void(GameObject& cover)> Make;
        // The event that should come from the button underneath, or null when the cover swallows
        // the tap.
        const char* Clicked;
    };
    const Case cases[] = {
        {"a raycast target blocks", [](GameObject&) {}, nullptr},
        {"no raycast target", [](GameObject& cover) { cover.GetComponent<Image>()->RaycastTarget = false; }, "Button"},
        {"a disabled image", [](GameObject& cover) { cover.GetComponent<Image>()->SetEnabled(false); }, "Button"},
        {"an inactive object", [](GameObject& cover) { cover.SetActive(false); }, "Button"},
        {"a group that does not block",
         [](GameObject& cover) { cover.AddComponent<CanvasGroup>().BlocksRaycasts = false; }, "Button"},
        {"a group that is not interactable",
         [](GameObject& cover) { cover.AddComponent<CanvasGroup>().Interactable = false; }, "Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* cover = nullptr;
        Build([&](Scene& scene, Transform& canvas) {
            MakeButton(scene, canvas, "Button", {0, 0});
            // Made after the button and larger than it, so the cover is on top wherever the button
            // could be hit.
            cover = &Box(scene, "Cover", canvas, {0, 0}, {400, 400});
            c.Make(*cover);
        });
        Tap({0, 0});
        EXPECT_EQ(TakeEvents(), c.Clicked ? testing::Events{std::string(c.Clicked) + ".OnClick"} : testing::Events{});
    }
}

TEST_F(EventSystemTest, AFingerThatSlidesOffAButtonReleasesItButDoesNotClick) {
    GameObject* object = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        object = &MakeButton(scene, canvas, "Button", {0, 0}).GetGameObject();
        object->AddComponent<Listener>(Recorded);
        Box(scene, "Elsewhere", canvas, {500, 0}, {200, 200});
    });
    auto& button = *object->GetComponent<Button>();
    Down({0, 0}, 1);
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(object->GetComponent<Image>()->StateTint, button.PressedColor);
    Move({500, 0}, 1);
    // Leaving the button ends its pressed look, but the press still belongs to it: the release
    // below is sent to the button although the finger is elsewhere.
    EXPECT_FALSE(button.Pressed());
    Up({500, 0}, 1);
    EXPECT_EQ(TakeEvents(), (testing::Events{"Button.Enter", "Button.Down", "Button.Exit", "Button.Up"}));
    EXPECT_EQ(object->GetComponent<Image>()->StateTint, button.NormalColor);

    // Back over the button before the release: the press held on, so it clicks.
    Down({0, 0}, 1);
    Move({500, 0}, 1);
    Move({10, 0}, 1);
    Up({10, 0}, 1);
    // Nothing here handles drags, so the long way round does not cost the click. The button was
    // added before the listener and reports first. The last Exit comes because the lifted finger
    // is no longer over anything, while in the first round the button had been left before the
    // release.
    EXPECT_EQ(TakeEvents(), (testing::Events{"Button.Enter", "Button.Down", "Button.Exit", "Button.Enter", "Button.Up",
                                             "Button.OnClick", "Button.Click", "Button.Exit"}));
}

TEST_F(EventSystemTest, APressThatMovesLessThanTheThresholdFromWhereItBeganStaysAClick) {
    struct Case {
        const char* Name;
        // Positions measured from the press at (0, 0), not steps from the move before.
        std::vector<Vector2> Moves;  // then the release where the last move ended
        testing::Events Expected;
    };
    // The button sits on a panel that handles drags, and that is what makes the threshold matter:
    // past it the press turns into a drag of the panel and the click is lost.
    const testing::Events click{"Button.OnClick"};
    const Case cases[] = {
        {"no move", {}, click},
        {"just under the threshold", {{EventSystem::DragThreshold - 1, 0}}, click},
        {"under it upwards", {{0, EventSystem::DragThreshold - 1}}, click},
        {"wandering about within it", {{8, 0}, {-8, 0}, {0, 8}}, click},
        {"past it", {{EventSystem::DragThreshold + 1, 0}}, {"Panel.BeginDrag", "Panel.Drag", "Panel.EndDrag"}},
        // Small steps add up: the distance counts from the press.
        {"past it in two steps", {{6, 0}, {12, 0}}, {"Panel.BeginDrag", "Panel.Drag", "Panel.EndDrag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Build([&](Scene& scene, Transform& canvas) {
            auto& panel = Box(scene, "Panel", canvas, {0, 0}, {600, 600});
            panel.AddComponent<DragListener>(Recorded);
            MakeButton(scene, panel.GetTransform(), "Button", {0, 0});
        });
        Down({0, 0});
        Vector2 at{0, 0};
        // In the wandering case the step from 8 to -8 is 16 long, yet the pointer is never more
        // than 8 from the press. In the two-step case each step is only 6, but the second ends 12
        // away; the first gives no event, so a single Drag is recorded.
        for (Vector2 move : c.Moves) Move(at = move);
        Up(at);
        EXPECT_EQ(TakeEvents(), c.Expected);
    }
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress) {
    Build([&](Scene& scene, Transform& canvas) {
        MakeButton(scene, canvas, "Left", {-300, 0});
        MakeButton(scene, canvas, "Right", {300, 0});
    });
    Down({-300, 0}, 0);
    Down({300, 0}, 1);
    Up({300, 0}, 1);
    // The left button spans x -400 to -200, so the first finger has slid off it. The other
    // finger's click in between neither ends nor completes this press.
    Move({-600, 300}, 0);
    Up({-600, 300}, 0);
    EXPECT_EQ(TakeEvents(), testing::Events{"Right.OnClick"});
}

TEST_F(EventSystemTest, OnlyAnInteractablePrimaryPressClicks) {
    Button* button = nullptr;
    Build([&](Scene& scene, Transform& canvas) { button = &MakeButton(scene, canvas, "Button", {0, 0}); });
    Pointer(PointerPhase::Down, {0, 0}, 0, PointerButton::Secondary);
    Pointer(PointerPhase::Up, {0, 0}, 0, PointerButton::Secondary);
    button->SetInteractable(false);
    Tap({0, 0});
    // Covers both attempts: the secondary press on an enabled button and the primary tap on a
    // disabled one.
    EXPECT_EQ(TakeEvents(), testing::Events{});
    EXPECT_EQ(button->GetGameObject().GetComponent<Image>()->StateTint, button->DisabledColor);
    button->SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(TakeEvents(), testing::Events{"Button.OnClick"});
}

TEST_F(EventSystemTest, ASmallButtonCanTakeAThumbSizedArea) {
    Button* button = nullptr;
    Build([&](Scene& scene, Transform& canvas) { button = &MakeButton(scene, canvas, "Icon", {0, 0}, {40, 40}); });
    // The button reaches only 20 from its centre, so this tap misses. With the larger hit size the
    // same tap counts, while the one at 50 is still outside: one click from three taps.
    Tap({0, 40});
    button->MinHitSize = {Selectable::ThumbSize, Selectable::ThumbSize};
    Tap({0, 40});
    Tap({0, 50});
    EXPECT_EQ(TakeEvents(), testing::Events{"Icon.OnClick"});
}

TEST_F(EventSystemTest, HigherSortOrderCanvasesAndRotatedElementsAreHitWhereTheyAre) {
    Build([&](Scene& scene, Transform& canvas) {
        auto& top = scene.CreateObject("Top");
        top.AddComponent<Canvas>().SortOrder = 1;
        // Made after the upper canvas, but its canvas is below.
        MakeButton(scene, canvas, "Low", {0, 0});
        // A tall thin bar turned a quarter: it lies across the middle.
        auto& bar = MakeButton(scene, top.GetTransform(), "Bar", {0, 200}, {20, 400});
        // Turned about its centre (0, 200), the bar covers x -200 to 200 and y 190 to 210. The tap
        // at (150, 200) hits only because of the turn, and the one at (0, 240) would hit only
        // without it.
        bar.GetTransform().LocalRotation = 90;
    });
    Tap({150, 200});
    Tap({0, 0});
    Tap({0, 240});
    EXPECT_EQ(TakeEvents(), (testing::Events{"Bar.OnClick", "Low.OnClick"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndRoutingGoesOn) {
    Build([&](Scene& scene, Transform& canvas) {
        MakeButton(scene, canvas, "Button", {0, 0}).OnClick.AddListener([] { throw std::runtime_error("Boom"); });
    });
    Tap({0, 0});
    // A second tap shows that the exception left no press behind that would block the next one.
    Tap({0, 0});
    EXPECT_EQ(TakeEvents(), (testing::Events{"Button.OnClick", "Button.OnClick"}));
    EXPECT_EQ(Logged.Errors, (std::vector<std::string>{"Boom", "Boom"}));
}

}  // namespace
}  // namespace engine
