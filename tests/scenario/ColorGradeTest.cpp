// The SDL render device's colour grading on the headless backend: the pixels drawn before the
// graded batches end are graded, what is drawn after them (the interface) is not, on screen and
// offscreen alike.

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

// On a 4x2 target: a red world quad over the left half, graded, then a red interface quad over the
// right half.
DrawList GradedList(float saturation, Color tint) {
    DrawList list;
    list.Background = {0, 0, 0, 1};
    const Vector2 uvs[4] = {};
    const Vector2 left[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    list.AddQuad(0, left, uvs, {1, 0, 0, 1});
    list.Grade = ColorGrade{saturation, tint, list.Batches().size()};
    const Vector2 right[4] = {{2, 0}, {4, 0}, {4, 2}, {2, 2}};
    list.AddQuad(0, right, uvs, {1, 0, 0, 1});
    return list;
}

TEST(ColorGrade, GradesTheWorldAndLeavesTheInterface) {
    HeadlessPlatform platform(4, 2);
    auto& device = platform.Device();
    const struct {
        float Saturation;
        Color Tint;
        std::uint8_t R, G, B;
    } cases[] = {
        {0, {1, 1, 1, 1}, 76, 76, 76},      // grey: red's luma
        {1, {1, 0.5f, 1, 1}, 255, 0, 0},    // the tint multiplies: red keeps its red
        {0, {0.5f, 1, 1, 1}, 38, 76, 76},   // saturation first, then the tint
        {0.5f, {1, 1, 1, 1}, 166, 38, 38},  // half-way to grey
    };
    for (const auto& grade : cases) {
        const DrawList list = GradedList(grade.Saturation, grade.Tint);
        device.Draw(list);
        const Bitmap frames[] = {device.ReadPixels(), device.DrawToBitmap(list, 4, 2)};
        for (const Bitmap& frame : frames) {
            const std::uint8_t* world = frame.At(0, 0);
            EXPECT_NEAR(world[0], grade.R, 1) << grade.Saturation;
            EXPECT_NEAR(world[1], grade.G, 1) << grade.Saturation;
            EXPECT_NEAR(world[2], grade.B, 1) << grade.Saturation;
            const std::uint8_t* interface = frame.At(3, 1);
            EXPECT_EQ(interface[0], 255);
            EXPECT_EQ(interface[1], 0);
        }
    }
}

}  // namespace
}  // namespace engine
