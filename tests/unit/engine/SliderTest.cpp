/*
 * Checks how a slider turns set values and pointer positions into its value, and how its fill and
 * handle follow. MakeSlider builds the scene for the tests that need a given range and records
 * each reported change in Values; the handle test builds its own scene, because the handle's
 * travel area changes the mapping from pointer to value.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"

namespace engine {
namespace {

class SliderTest : public testing::UiFixture {
protected:
    // 400 reference pixels wide, centred: x = -200 is its minimum, 200 its maximum.
    Slider& MakeSlider(float min, float max, bool whole) {
        Build([&](Scene& scene, Transform& canvas) {
            auto& object = Box(scene, "Slider", canvas, {}, {400, 40});
            auto& slider = object.AddComponent<Slider>();
            slider.MinValue = min;
            slider.MaxValue = max;
            slider.WholeNumbers = whole;
            auto& fill = scene.CreateObject("Fill", &object.GetTransform()).AddComponent<RectTransform>();
            fill.SizeDelta = {};
            slider.FillRect = fill;
            slider.OnValueChanged.AddListener([this](float value) { Values.push_back(value); });
            Made = &slider;
        });
        // Build has to run the builder before it returns, since that is what sets the pointer used
        // here.
        return *Made;
    }

    Slider* Made = nullptr;
    std::vector<float> Values;
};

TEST_F(SliderTest, WholeNumbersRoundHalvesToEvenAndStayInRange) {
    struct Case {
        float Set;
        float Expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 where rounding away from zero would give 3;
    // -1 and 12 are held to the ends.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {3.4f, 3}, {-1, 0}, {12, 10}, {9.6f, 10}};
    auto& slider = MakeSlider(0, 10, true);
    for (const auto& c : cases) {
        slider.SetValue(c.Set);
        EXPECT_EQ(slider.Value(), c.Expected) << c.Set;
    }
}

TEST_F(SliderTest, APressSetsTheValueWhereThePointerIsAndADragFollowsIt) {
    auto& slider = MakeSlider(0, 10, true);
    Down({-100, 0});
    EXPECT_EQ(slider.Value(), 2.0f);  // a quarter of the way: 2.5, to even
    Move({-50, 0});
    Move({100, 5});
    Move({400, 5});
    Up({400, 5});
    // Over 400 pixels, -50 maps to 3.75 and so 4, 100 to 7.5 and so 8, and 400 is held at 10. The
    // release at the same spot reports nothing more.
    EXPECT_EQ(Values, (std::vector<float>{2, 4, 8, 10}));
    EXPECT_EQ(slider.FillRect->AnchorMax.x, 1.0f);
    EXPECT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST_F(SliderTest, AHandleKeptInsideTheEndsStaysUnderThePointer) {
    RectTransform* handle = nullptr;
    Build([&](Scene& scene, Transform& canvas) {
        auto& object = Box(scene, "Slider", canvas, {}, {400, 40});
        auto& slider = object.AddComponent<Slider>();
        // The handle slides 50 in from either end: from x = -150 to 150.
        auto& area = scene.CreateObject("Slide Area", &object.GetTransform()).AddComponent<RectTransform>();
        area.Stretch(50, 50);
        handle = &scene.CreateObject("Handle", &area.GetTransform()).AddComponent<RectTransform>();
        handle->SizeDelta = {20, 0};
        slider.HandleRect = *handle;
        Made = &slider;
    });
    struct Case {
        float X;
        float Value;
    };
    // The value is (x + 150) / 300, so 75 gives 225 / 300 = 0.75, and presses beyond the travel
    // are held at its ends.
    for (const Case c : {Case{-150, 0}, Case{-190, 0}, Case{0, 0.5f}, Case{75, 0.75f}, Case{150, 1}, Case{190, 1}}) {
        Down({c.X, 0});
        Up({c.X, 0});
        EXPECT_FLOAT_EQ(Made->Value(), c.Value) << c.X;
        const Rect knob = handle->ScreenRect();
        // The knob's centre is compared on the screen, so the pointer's position is limited to the
        // travel and then converted by At.
        EXPECT_FLOAT_EQ(knob.x + knob.width / 2, At({std::clamp(c.X, -150.0f, 150.0f), 0}).x) << c.X;
    }
}

TEST_F(SliderTest, EqualBoundsHoldTheValueAtThemWithoutDividingByZero) {
    auto& slider = MakeSlider(5, 5, false);
    Down({150, 0});
    EXPECT_EQ(slider.Value(), 5.0f);
    // With no width to the range, value minus minimum over the range would be 0 / 0; the expected
    // answer is 0.
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);
}

}  // namespace
}  // namespace engine
