#include <gtest/gtest.h>

#include "engine/core/Zlib.h"

namespace {

TEST(Zlib, RoundTripsAndRecognisesItsHeader) {
    std::string text = R"({"KeyBalanceParams":{"HealthBase":500}})";
    auto packed = engine::Zlib::Compress(text);
    EXPECT_TRUE(engine::Zlib::LooksLikeZlib(packed));
    EXPECT_FALSE(engine::Zlib::LooksLikeZlib(text));
    EXPECT_EQ(engine::Zlib::Decompress(packed, 1024), text);
}

TEST(Zlib, RejectsTruncatedDamagedAndOversizedStreams) {
    auto packed = engine::Zlib::Compress(std::string(100000, 'x'));
    EXPECT_THROW(engine::Zlib::Decompress(packed.substr(0, packed.size() / 2), 1 << 20), engine::ZlibError);
    auto damaged = packed;
    damaged[2] = static_cast<char>(0xFF);
    EXPECT_THROW(engine::Zlib::Decompress(damaged, 1 << 20), engine::ZlibError);
    EXPECT_THROW(engine::Zlib::Decompress(packed, 1000), engine::ZlibError);
    EXPECT_THROW(engine::Zlib::Decompress("not zlib", 1000), engine::ZlibError);
}

}  // namespace
