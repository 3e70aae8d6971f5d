// Columns and rows of interface elements: where each child lands, on the screen, for every
// direction, alignment and stretch; what happens as children come and go or change size; and
// stacks inside stacks.

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/StackLayout.h"

namespace engine {
namespace {

class StackLayoutTest : public testing::UiFixture {
protected:
    // An 800x400 panel in the middle of the screen (x 400..1200, y 300..700) with children of the
    // given sizes; set adjusts the stack before the first frame.
    void Stack(const std::vector<Vector2>& sizes, const std::function<void(StackLayout&)>& set) {
        Build([&](Scene& scene, Transform& canvas) {
            panel = &Box(scene, "Panel", canvas, {}, {800, 400});
            stack = &panel->AddComponent<StackLayout>();
            set(*stack);
            for (const auto& size : sizes) children.push_back(&Box(scene, "Child", panel->GetTransform(), {}, size));
        });
    }
    Rect At(int index) const { return children[index]->GetComponent<RectTransform>()->ScreenRect(); }

    GameObject* panel = nullptr;
    StackLayout* stack = nullptr;
    std::vector<GameObject*> children;
};

TEST_F(StackLayoutTest, ChildrenFollowOneAnotherSpacingApartInsideThePadding) {
    struct Case {
        const char* Name;
        StackDirection Direction;
        StackAlignment Alignment;
        bool Stretch;
        Rect First, Second;
    };
    // Children of 100x50 and 200x80, 20 apart, padding 10 left, 30 right, 40 top, 60 bottom: the
    // inner room is x 410..1170, y 340..640.
    const Case cases[] = {
        {"column from the top",
         StackDirection::Vertical,
         StackAlignment::Start,
         false,
         {740, 340, 100, 50},
         {690, 410, 200, 80}},
        {"column in the middle",
         StackDirection::Vertical,
         StackAlignment::Center,
         false,
         {740, 415, 100, 50},
         {690, 485, 200, 80}},
        {"column at the bottom",
         StackDirection::Vertical,
         StackAlignment::End,
         false,
         {740, 490, 100, 50},
         {690, 560, 200, 80}},
        {"column stretched across",
         StackDirection::Vertical,
         StackAlignment::Start,
         true,
         {410, 340, 760, 50},
         {410, 410, 760, 80}},
        {"row from the left",
         StackDirection::Horizontal,
         StackAlignment::Start,
         false,
         {410, 465, 100, 50},
         {530, 450, 200, 80}},
        {"row in the middle",
         StackDirection::Horizontal,
         StackAlignment::Center,
         false,
         {630, 465, 100, 50},
         {750, 450, 200, 80}},
        {"row at the right",
         StackDirection::Horizontal,
         StackAlignment::End,
         false,
         {850, 465, 100, 50},
         {970, 450, 200, 80}},
        {"row stretched across",
         StackDirection::Horizontal,
         StackAlignment::Start,
         true,
         {410, 340, 100, 300},
         {530, 340, 200, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        children.clear();
        Stack({{100, 50}, {200, 80}}, [&](StackLayout& layout) {
            layout.Direction = c.Direction;
            layout.Alignment = c.Alignment;
            layout.StretchAcross = c.Stretch;
            layout.Spacing = 20;
            layout.Padding = {10, 30, 40, 60};
        });
        EXPECT_EQ(At(0), c.First);
        EXPECT_EQ(At(1), c.Second);
    }
}

TEST_F(StackLayoutTest, APivotOffCentreLandsTheChildInTheSamePlace) {
    Build([&](Scene& scene, Transform& canvas) {
        panel = &Box(scene, "Panel", canvas, {}, {800, 400});
        auto& layout = panel->AddComponent<StackLayout>();
        layout.StretchAcross = true;
        layout.Padding = {10, 30, 40, 60};
        for (Vector2 pivot : {Vector2{0, 0}, Vector2{1, 1}, Vector2{0.25f, 0.75f}}) {
            auto& child = Box(scene, "Child", panel->GetTransform(), {}, {100, 50});
            child.GetComponent<RectTransform>()->Pivot = pivot;
            children.push_back(&child);
        }
    });
    EXPECT_EQ(At(0), (Rect{410, 415, 760, 50}));
    EXPECT_EQ(At(1), (Rect{410, 465, 760, 50}));
    EXPECT_EQ(At(2), (Rect{410, 515, 760, 50}));
}

TEST_F(StackLayoutTest, HiddenChildrenTakeNoRoomAndTheRunClosesUpWhenOneComesOrGoes) {
    // The two buttons of a message box: one alone sits in the middle, two share the row.
    Stack({{300, 100}, {300, 100}}, [](StackLayout& layout) {
        layout.Direction = StackDirection::Horizontal;
        layout.Spacing = 40;
    });
    EXPECT_EQ(At(0), (Rect{480, 450, 300, 100}));
    EXPECT_EQ(At(1), (Rect{820, 450, 300, 100}));

    children[0]->SetActive(false);
    Frame(FrameStep);
    EXPECT_EQ(At(1), (Rect{650, 450, 300, 100}));

    children[0]->SetActive(true);
    children[1]->GetComponent<RectTransform>()->SizeDelta.x = 100;
    Frame(FrameStep);
    EXPECT_EQ(At(0), (Rect{580, 450, 300, 100}));
    EXPECT_EQ(At(1), (Rect{920, 450, 100, 100}));
}

TEST_F(StackLayoutTest, AFixedChildSizeMakesRowsOfOneLengthAndFitContentSizesTheElement) {
    Stack({{100, 10}, {200, 999}, {300, 0}}, [](StackLayout& layout) {
        layout.ChildSize = 90;
        layout.Spacing = 10;
        layout.Padding = {0, 0, 20, 30};
        layout.FitContent = true;
    });
    Frame(FrameStep);
    // 20 + 3 x 90 + 2 x 10 + 30: the panel is 340 tall about its centre, y 330..670.
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->GetRect().height, 340);
    EXPECT_EQ(At(0), (Rect{750, 350, 100, 90}));
    EXPECT_EQ(At(2), (Rect{650, 550, 300, 90}));
}

TEST_F(StackLayoutTest, AColumnIsLaidOutBeforeTheRowsInsideItWhateverTheOrderTheyWereMadeIn) {
    GameObject* leaf = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        // The rows first, moved under the column once it exists.
        std::vector<GameObject*> rows;
        for (int i = 0; i < 2; ++i) {
            auto& row = Box(scene, "Row", canvas, {}, {0, 100});
            auto& cells = row.AddComponent<StackLayout>();
            cells.Direction = StackDirection::Horizontal;
            cells.Alignment = StackAlignment::End;
            leaf = &Box(scene, "Cell", row.GetTransform(), {}, {50, 50});
            rows.push_back(&row);
        }
        panel = &Box(scene, "Panel", canvas, {}, {800, 400});
        auto& column = panel->AddComponent<StackLayout>();
        column.StretchAcross = true;
        column.Spacing = 20;
        for (auto* row : rows) row->GetTransform().SetParent(&panel->GetTransform());
    });
    // After the one pass of the first frame. Rows of 100, 20 apart, in the middle of the panel: the
    // second spans y 510..610 and x 400..1200.
    EXPECT_EQ(leaf->GetComponent<RectTransform>()->ScreenRect(), (Rect{1150, 535, 50, 50}));
}

}  // namespace
}  // namespace engine
