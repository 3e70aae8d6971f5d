// pack, unpack and sync, run as the designers run them.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Zlib.h"
#include "game/GameParams.h"
#include "unit/support/ScriptedServer.h"
#include "unit/tool/ToolFixture.h"

namespace {

using engine::Json;

using SyncCommandsTest = testsupport::ToolFixture;

// The input sets a single field, yet the packed text must equal the whole container with that
// field changed, so defaults are written out too. Unpacking has to give the same container back.
TEST_F(SyncCommandsTest, PackWritesTheWholeContainerAtLevelNineAndUnpackReadsItBack) {
    auto in = Write("in.json", R"({"KeyBalanceParams":{"HealthBase":777}})");
    auto out = (folder.Path() / "GameParams.bin").string();
    auto pack = Tool("pack " + in + " " + out);
    ASSERT_EQ(pack.Status, 0) << pack.Err;
    // A missing file becomes an empty string, which the size check below reports before any byte
    // is read.
    auto packed = engine::ReadFileText(out).value_or("");
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0xDA);  // the header's level field: best compression
    auto container = thornvale::GameParams::FromJsonText(R"({"KeyBalanceParams":{"HealthBase":777}})");
    EXPECT_EQ(engine::Zlib::Decompress(packed, thornvale::GameParams::MaxUnpackedSize), container->ToJsonText());

    auto unpack = Tool("unpack " + out);
    ASSERT_EQ(unpack.Status, 0) << unpack.Err;
    EXPECT_EQ(engine::ParseJson(unpack.Out), engine::ToJson(*container));
}

// Each error line begins with the path as it was given, so a designer sees which file to mend. The
// first file is valid JSON of the wrong shape and the message goes on to the field; the second is
// not compressed at all.
TEST_F(SyncCommandsTest, UnreadableInputsFailNamingTheFile) {
    auto json = Write("in.json", R"({"Items": 5})");
    auto pack = Tool("pack " + json + " " + (folder.Path() / "out.bin").string());
    EXPECT_EQ(pack.Status, 1);
    EXPECT_TRUE(pack.LastErrLine().starts_with(json + ": Items")) << pack.Err;
    auto unpack = Tool("unpack " + Write("plain.json", "{}"));
    EXPECT_EQ(unpack.Status, 1);
    EXPECT_TRUE(unpack.LastErrLine().starts_with((folder.Path() / "plain.json").string() + ": not a valid zlib stream"))
        << unpack.Err;
}

TEST_F(SyncCommandsTest, SyncReportsWhereTheParametersCameFrom) {
    testsupport::ScriptedServer server;
    auto packed = engine::Zlib::Compress(R"({"KeyBalanceParams":{"HealthBase":1001}})");
    // The config answer points to the parameters file on the same server and gives it the
    // timestamp "1", which sync must report back.
    server.SetRoutes(
        {{"/config",
          {{{"body", Json{{"GameParams.Url", server.Url("/GameParams.bin")}, {"GameParams.Timestamp", "1"}}.dump()}}}},
         {"/GameParams.bin", {{{"file", server.WriteFile("p.bin", packed)}}}}});
    // A shell assignment placed before the program, so it holds for that one process only.
    auto staging = "THORNVALE_CONFIG=" + Write("staging.json", Json{{"RemoteConfigUrl", server.Url("/config")}}.dump());
    auto data = " --data-dir " + (folder.Path() / "data").string();
    struct Case {
        std::string Env;
        const char* Expected;
    };
    // The order matters, as all three share one data folder. The first run downloads, the second
    // sees the same timestamp and uses its stored copy, and the third has no remote address at all
    // and still uses that copy.
    for (const auto& c :
         {Case{staging, R"({"Source":"download","Timestamp":"1"})"},
          Case{staging, R"({"Source":"cache","Timestamp":"1"})"},
          Case{"THORNVALE_CONFIG=" + Write("off.json", "{}"), R"({"Source":"cache","Timestamp":"1"})"}}) {
        auto run = Tool(data + " sync", c.Env);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(engine::ParseJson(run.Out), engine::ParseJson(c.Expected)) << c.Env;
    }
    // With neither an address nor a stored copy only the built-in parameters remain, and they have
    // no timestamp.
    auto fresh = Tool("--data-dir " + (folder.Path() / "fresh").string() + " sync",
                      "THORNVALE_CONFIG=" + Write("off2.json", "{}"));
    EXPECT_EQ(engine::ParseJson(fresh.Out), engine::ParseJson(R"({"Source":"builtin","Timestamp":null})"));

    auto missing = (folder.Path() / "missing.json").string();
    // Naming a settings file that does not exist is an error, although this folder holds a stored
    // copy that could have served.
    auto broken = Tool(data + " sync", "THORNVALE_CONFIG=" + missing);
    EXPECT_EQ(broken.Status, 1);
    EXPECT_EQ(broken.LastErrLine(), "Build settings missing: " + missing);
}

}  // namespace
