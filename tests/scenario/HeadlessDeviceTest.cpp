// The SDL render device and font engine on the headless backend's software renderer.

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlFontEngine.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Points at the first of the four channel bytes of a pixel: index 0 is red and index 2 is blue in
// the checks below.
const std::uint8_t* Pixel(const Bitmap& bitmap, int x, int y) { return bitmap.At(x, y); }

// A quad over the left half of a 4x2 target, textured or flat.
DrawList HalfQuad(std::uint32_t texture, Shading mode, Color tint = {}) {
    DrawList list;
    // Opaque blue, so the blue channel tells untouched background from the red texture.
    list.Background = {0, 0, 1, 1};
    // The quad ends at x 2 of 4: columns 0 and 1 are covered, columns 2 and 3 keep the background.
    const Vector2 corners[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(texture, corners, uvs, tint, mode);
    return list;
}

TEST(HeadlessDevice, DrawsTexturesTintedGreyAndAfterAReset) {
    HeadlessPlatform platform(4, 2);
    EXPECT_EQ(Screen::Width, 4);
    EXPECT_EQ(Screen::Height, 2);
    // The cast to a reference throws if the headless platform's device is of another type, which
    // fails the test at once.
    auto& device = dynamic_cast<SdlRenderDevice&>(platform.Device());
    Bitmap red(1, 1);
    red.Pixels = {255, 0, 0, 255};
    auto texture = device.CreateTexture(red);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width, 1);

    device.Draw(HalfQuad(texture->Id, Shading::Normal));
    Bitmap frame = device.ReadPixels();
    ASSERT_EQ(frame.Width, 4);
    EXPECT_EQ(Pixel(frame, 0, 0)[0], 255);
    EXPECT_EQ(Pixel(frame, 0, 0)[2], 0);
    EXPECT_EQ(Pixel(frame, 3, 1)[2], 255);  // the background

    device.Draw(HalfQuad(texture->Id, Shading::Grayscale));
    frame = device.ReadPixels();
    EXPECT_EQ(Pixel(frame, 1, 1)[0], Pixel(frame, 1, 1)[1]);
    // Red weighs 0.299 in the usual luma sum, and 0.299 * 255 = 76.2.
    EXPECT_EQ(Pixel(frame, 1, 1)[0], 76);

    device.RestoreTextures();
    // The same id must still draw after the restore. Half opaque red over blue leaves about 0.5 *
    // 255 = 127.5 in both channels, hence the tolerance for rounding.
    const Bitmap offscreen = device.DrawToBitmap(HalfQuad(texture->Id, Shading::Normal, {1, 1, 1, 0.5f}), 4, 2);
    EXPECT_NEAR(Pixel(offscreen, 0, 0)[0], 128, 2);
    EXPECT_NEAR(Pixel(offscreen, 0, 0)[2], 128, 2);

    // A released texture draws nothing, not a flat box.
    const auto id = texture->Id;
    // The id is copied first, because the texture can't be asked for it once it is gone.
    texture.reset();
    device.Draw(HalfQuad(id, Shading::Normal));
    EXPECT_EQ(Pixel(device.ReadPixels(), 0, 0)[2], 255);
}

TEST(HeadlessDevice, TheBundledFontMeasuresAndDrawsLatinAndCyrillic) {
    SdlFontEngine fonts(SdlFontEngine::FindFonts());
    for (const char* text : {"Thornvale", "Торнвейл"}) {
        const float width = fonts.Measure(text, 24);
        EXPECT_GT(width, 50) << text;
        EXPECT_GT(fonts.Measure(text, 24, true), width) << text;
        Bitmap target(160, 40);
        fonts.Draw(target, text, 24, {1, 0.5f, 0, 1}, 2, 4);
        int covered = 0;
        // Starts at byte 3 and steps by 4, so it reads only alpha and counts the pixels more than
        // half covered.
        for (std::size_t i = 3; i < target.Pixels.size(); i += 4) covered += target.Pixels[i] > 128;
        EXPECT_GT(covered, 100) << text;
    }
    EXPECT_GT(fonts.LineHeight(24), 24);
    EXPECT_GT(fonts.Ascent(24), 12);
    EXPECT_EQ(fonts.Measure("", 24), 0);
}

}  // namespace
}  // namespace engine
