// The SDL render device's colour grading on the headless backend: the pixels drawn before the
// graded batches end are graded, what is drawn after them (the interface) is not, on screen and
// offscreen alike, flat colour, textures and textures drawn into; and no frame is read back for it.

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

// On a 4x2 target: a red world quad over the left half, graded, then a red interface quad over the
// right half.
DrawList GradedList(float saturation, Color tint, std::uint32_t worldTexture = 0) {
    DrawList list;
    list.Background = {0, 0, 0, 1};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 left[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // A red texture is drawn white: tinted textures are graded only as nearly as the tint is grey.
    list.AddQuad(worldTexture, left, uvs, worldTexture ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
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
    // The world's quad: flat red, a red texture, and a target all red.
    Bitmap red(1, 1);
    red.Pixels = {255, 0, 0, 255};
    const auto texture = device.CreateTexture(red);
    const auto target = device.CreateTarget(4, 2);
    ASSERT_TRUE(texture && target);
    device.DrawToTexture(GradedList(1, {1, 1, 1, 1}), *target);
    for (std::uint32_t world : {0u, texture->Id, target->Id})
        for (const auto& grade : cases) {
            SCOPED_TRACE(world);
            const DrawList list = GradedList(grade.Saturation, grade.Tint, world);
            const std::size_t readBacks = device.ReadBacks();
            device.Draw(list);
            EXPECT_EQ(device.ReadBacks(), readBacks);
            const Bitmap frames[] = {device.ReadPixels(), device.DrawToBitmap(list, 4, 2)};
            for (const Bitmap& frame : frames) {
                const std::uint8_t* pixel = frame.At(0, 0);
                EXPECT_NEAR(pixel[0], grade.R, 1) << grade.Saturation;
                EXPECT_NEAR(pixel[1], grade.G, 1) << grade.Saturation;
                EXPECT_NEAR(pixel[2], grade.B, 1) << grade.Saturation;
                const std::uint8_t* interface = frame.At(3, 1);
                EXPECT_EQ(interface[0], 255);
                EXPECT_EQ(interface[1], 0);
            }
        }
}

}  // namespace
}  // namespace engine
