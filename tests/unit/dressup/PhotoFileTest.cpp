/*
 * Checks the name of a saved photo and its PNG bytes. The encoded picture is taken apart by hand,
 * from signature and header to the compressed rows, and single bytes are compared with the source
 * bitmap.
 */
#include "dressup/PhotoFile.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Zlib.h"

using thornvale::dressup::PhotoFile;

namespace {

TEST(PhotoFileTest, NamedAfterTheLocalTime) {
    EXPECT_TRUE(std::regex_match(PhotoFile::Name(), std::regex(R"(Hero_\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png)")))
        << PhotoFile::Name();
}

TEST(PhotoFileTest, EncodesRgbaRowsThatDecodeBack) {
    // Six pixels make 24 bytes; the largest value is 23 * 7 = 161, so none wraps and each byte is
    // distinct.
    engine::Bitmap picture(3, 2);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = static_cast<std::uint8_t>(i * 7);
    const std::string png = PhotoFile::Encode(picture);
    // The length is given because the header text compared below contains zero bytes, which would
    // end a plain C string.
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width 3, height 2, 8 bits, RGBA.
    EXPECT_EQ(png.substr(16, 13), std::string("\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0", 13));
    const auto idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A chunk's length is the four bytes before its type, highest first; the casts to unsigned
    // keep bytes above 127 from turning negative.
    const auto length = (std::uint32_t(std::uint8_t(png[idat - 4])) << 24) |
                        (std::uint32_t(std::uint8_t(png[idat - 3])) << 16) |
                        (std::uint32_t(std::uint8_t(png[idat - 2])) << 8) | std::uint32_t(std::uint8_t(png[idat - 1]));
    const auto rows = engine::Zlib::Decompress(png.substr(idat + 4, length), 1000);
    // Each row is one filter byte and 3 * 4 colour bytes, 13 in all.
    ASSERT_EQ(rows.size(), 2u * (1 + 3 * 4));
    EXPECT_EQ(rows[0], '\0');
    EXPECT_EQ(std::uint8_t(rows[1 + 5]), picture.Pixels[5]);
    // The second row starts at 13, so index 16 is byte 14 of the bitmap.
    EXPECT_EQ(std::uint8_t(rows[13 + 1 + 2]), picture.Pixels[12 + 2]);
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

}  // namespace
