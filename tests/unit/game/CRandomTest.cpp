// The chance-roll source: the buffer refills every 256 draws, the range rules and the chance rolls.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "game/common/CRandom.h"

namespace thornvale {
namespace {

class CRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        CRandom::CryptoProvider = [this](std::span<std::uint8_t> bytes) {
            ++Fills;
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(Word >> (8 * (i % 4)));
        };
    }
    void TearDown() override {
        CRandom::CryptoProvider = Saved;
        CRandom::FillBuffer();  // no test bytes stay behind for other tests
    }

    // Every draw of the next fill reads this word.
    void Use(std::uint32_t word) {
        Word = word;
        CRandom::FillBuffer();
    }

    decltype(CRandom::CryptoProvider) Saved = CRandom::CryptoProvider;
    int Fills = 0;
    std::uint32_t Word = 0;
};

TEST_F(CRandomTest, ReadsFourBytesLittleEndianWithoutTheSignBit) {
    Use(0xFFFEFDFC);
    EXPECT_EQ(CRandom::Next(), 0x7FFEFDFC);
    Use(0x12345678);
    EXPECT_EQ(CRandom::Next(), 0x12345678);
}

TEST_F(CRandomTest, RefillsTheBufferAfter256Draws) {
    Use(7);
    for (int i = 0; i < 256; ++i) CRandom::Next();
    EXPECT_EQ(Fills, 1);
    CRandom::Next();
    EXPECT_EQ(Fills, 2);
}

TEST_F(CRandomTest, RangesFollowTheirBounds) {
    Use(12345);
    EXPECT_EQ(CRandom::Next(5, 5), 5);
    EXPECT_EQ(CRandom::Next(10, 20), 15);
    EXPECT_EQ(CRandom::Next(-20, 20), -20 + 12345 % 40);
    EXPECT_THROW(CRandom::Next(6, 5), std::out_of_range);
    EXPECT_THROW(CRandom::Next(0), std::out_of_range);
}

TEST_F(CRandomTest, ChancesCompareARollOf0To99) {
    Use(149);  // every roll is 49
    EXPECT_FALSE(CRandom::Chance(49));
    EXPECT_TRUE(CRandom::Chance(std::int64_t{50}));
    EXPECT_FALSE(CRandom::Chance(0.499f));  // truncated to 49
    EXPECT_TRUE(CRandom::Chance(0.5f));
    Use(99);
    EXPECT_TRUE(CRandom::Chance(100));
    EXPECT_FALSE(CRandom::Chance(99));
    Use(0);
    EXPECT_FALSE(CRandom::Chance(0));
    EXPECT_FALSE(CRandom::Chance(-1.0f));
}

}  // namespace
}  // namespace thornvale
