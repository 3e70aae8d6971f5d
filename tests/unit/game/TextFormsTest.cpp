// The text forms of numbers in panels and descriptions, and of stored UTC moments.

#include <gtest/gtest.h>

#include "game/common/IsoTime.h"
#include "game/common/NumberText.h"

namespace thornvale {
namespace {

// NumberText drops trailing zeros while FixedText keeps them: 20 with one decimal is "20.0". A
// value that rounds to zero loses its sign too, so -0.001 with two decimals prints "0" and not
// "-0".
TEST(TextFormsTest, NumbersPrintShortestOrWithAtMostTheirDecimals) {
    EXPECT_EQ(NumberText(120.0f), "120");
    EXPECT_EQ(NumberText(-50.0f), "-50");
    EXPECT_EQ(NumberText(2.5f), "2.5");
    EXPECT_EQ(NumberText(-0.0f), "0");
    EXPECT_EQ(NumberText(2.5f, 2), "2.5");
    EXPECT_EQ(NumberText(100.0f, 2), "100");
    EXPECT_EQ(NumberText(1.0f / 3, 2), "0.33");
    EXPECT_EQ(NumberText(-0.001f, 2), "0");
    EXPECT_EQ(FixedText(12.5f, 1), "12.5");
    EXPECT_EQ(FixedText(20.0f, 1), "20.0");
}

TEST(TextFormsTest, UtcMomentsRoundTripAndRefuseWhatIsNotOne) {
    const auto moment = IsoTime::Parse("2025-03-01T12:00:00.4Z");
    ASSERT_TRUE(moment);
    EXPECT_EQ(IsoTime::Format(*moment), "2025-03-01T12:00:00.400Z");
    EXPECT_EQ(IsoTime::Parse("2025-03-01T12:00:00Z"), *moment - std::chrono::milliseconds(400));
    // Digits beyond milliseconds are cut, not rounded: .4567 becomes 456 ms, which is 56 ms after
    // the moment at 400 ms. Rounding would give 57.
    EXPECT_EQ(IsoTime::Parse("2025-03-01T12:00:00.4567Z"), *moment + std::chrono::milliseconds(56));
    // Well-formed text is not enough: 30 February and hour 25 are refused along with a missing "Z"
    // and trailing characters.
    for (const char* bad : {"", "2025-03-01T12:00:00", "2025-03-01 12:00:00Z", "2025-02-30T12:00:00Z",
                            "2025-03-01T25:00:00Z", "2025-03-01T12:00:00Zjunk"})
        EXPECT_FALSE(IsoTime::Parse(bad)) << bad;
}

}  // namespace
}  // namespace thornvale
