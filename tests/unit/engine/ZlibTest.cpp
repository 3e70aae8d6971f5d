/*
 * Checks the engine's zlib wrapper from both sides: text it packs must be recognised by its header
 * and unpack to the same bytes, while input that is cut short, altered, larger than the caller's
 * limit or followed by extra bytes must end in a ZlibError.
 */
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
    // Bytes 0 and 1 are the zlib header, so index 2 starts the deflate data. 0xFF sets both block
    // type bits there, giving the reserved type 3, which no inflater can decode.
    damaged[2] = static_cast<char>(0xFF);
    EXPECT_THROW(engine::Zlib::Decompress(damaged, 1 << 20), engine::ZlibError);
    EXPECT_THROW(engine::Zlib::Decompress(packed, 1000), engine::ZlibError);
    EXPECT_THROW(engine::Zlib::Decompress("not zlib", 1000), engine::ZlibError);
}

TEST(Zlib, RejectsBytesAfterTheEndOfTheStream) {
    auto packed = engine::Zlib::Compress("{}");
    for (const std::string& tail : {std::string(1, '\0'), std::string("\n"), engine::Zlib::Compress("{\"x\":1}")}) {
        SCOPED_TRACE(tail.size());
        try {
            engine::Zlib::Decompress(packed + tail, 1024);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ZlibError& error) {
            EXPECT_STREQ(error.what(), "not a valid zlib stream: bytes follow its end");
        }
    }
}

}  // namespace
