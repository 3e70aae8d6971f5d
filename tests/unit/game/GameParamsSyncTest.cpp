// The remote balance file end to end: runs of the start-up sync against a scripted server.

#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Resources.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/common/SecureStorage.h"
#include "game/interface/Menu.h"
#include "unit/game/SyncFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

using engine::Json;

// Tests here script the server's routes, run the start-up sync with Run(), then judge it by the
// installed HealthBase, the Source, the cache file, the stored stamp and the requests the server
// saw. HealthBase marks which file is in use: 1001 for the first, 1002 for its successor, the
// scene's own number when neither was accepted.
class GameParamsSyncTest : public SyncFixture {
protected:
    // A first run that caches the file with HealthBase 1001 under stamp "1".
    void CacheFirstFile() {
        server->SetRoutes({{"/config", {ConfigAnswer("1")}},
                           {"/GameParams.bin", {{{"file", server->WriteFile("p1.bin", Packed(1001))}}}}});
        Run();
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_EQ(HealthBase(), 1001);
        // Drops the requests of this first run, so that a later FileRequests() counts only what
        // the test itself causes.
        server->TakeRequests();
    }

    // The stamp is kept in the preferences, apart from the cached file, under a key encoded from
    // that file's path. The two can therefore disagree, which is why tests look at both.
    std::optional<std::string> StoredStamp() const {
        return engine::Prefs::Current().GetString(SecureStorage::EncodeKey(CacheFile().string()));
    }

    // Taking the requests empties the server's list, so each call counts the downloads since the
    // last one and discards the configuration requests along with them. The whole line must match,
    // so a file address with a query would not be counted.
    long FileRequests() {
        auto requests = server->TakeRequests();
        return std::count(requests.begin(), requests.end(), "GET /GameParams.bin");
    }

    // A small zlib stream that inflates to one byte more than a balance file may have.
    static std::string ZipBomb() {
        // The braces zero the struct, and deflateInit reads its allocator fields: null there
        // selects zlib's own allocator.
        z_stream stream{};
        deflateInit(&stream, 9);
        // One mebibyte of zeros is fed again and again, so the full unpacked size is never held in
        // memory.
        std::string zeros(1 << 20, '\0'), out;
        char buffer[1 << 16];
        // Starts one byte above the limit, the smallest size that must be refused. Each pass takes
        // at most 1 MiB; were the limit a multiple of that, the last pass would feed a single
        // byte.
        for (std::size_t left = GameParams::MaxUnpackedSize + 1; left > 0;) {
            auto chunk = std::min(left, zeros.size());
            left -= chunk;
            stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
            stream.avail_in = static_cast<uInt>(chunk);
            // A completely filled buffer means deflate may hold more output, so it is called again
            // until some room is left over.
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer);
                stream.avail_out = sizeof buffer;
                // The chunk is already subtracted from left, so left is 0 exactly on the last one.
                // Z_FINISH then writes the stream's end and checksum; without it the result would
                // be refused as incomplete and not for its size.
                deflate(&stream, left ? Z_NO_FLUSH : Z_FINISH);
                out.append(buffer, sizeof buffer - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        return out;
    }
};

TEST_F(GameParamsSyncTest, TheFirstRunDownloadsCachesAndInstallsTheFile) {
    server->SetRoutes({{"/config", {ConfigAnswer("1")}},
                       {"/GameParams.bin", {{{"file", server->WriteFile("p1.bin", Packed(1001))}}}}});
    Run();
    EXPECT_EQ(HealthBase(), 1001);
    EXPECT_EQ(GameParamsSync::Source, ParamsSource::Download);
    // The cache holds the packed bytes as they came, not a rewritten container.
    EXPECT_EQ(engine::ReadFileText(CacheFile()), Packed(1001));
    EXPECT_EQ(GameParamsSync::Data()->Timestamp, "1");
    EXPECT_EQ(StoredStamp(), "1");
    auto requests = server->TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The configuration has to come first, since it names the file's address and stamp. The
    // version's value is left open.
    EXPECT_TRUE(requests[0].starts_with("GET /config?Store=GooglePlay&Version=")) << requests[0];
    EXPECT_EQ(requests[1], "GET /GameParams.bin");
}

TEST_F(GameParamsSyncTest, LaterRunsStartFromTheCacheAndAnEqualStampDownloadsNothing) {
    CacheFirstFile();
    // The routes from CacheFirstFile still stand, so the server offers stamp "1" again and it
    // equals the stored one.
    Run();
    EXPECT_EQ(GameParamsSync::Source, ParamsSource::Cache);
    EXPECT_EQ(HealthBase(), 1001);
    EXPECT_EQ(FileRequests(), 0);

    engine::BuildSettings unreachable;
    // With no configuration to be had from this address, the run has to manage on the cache alone.
    unreachable.RemoteConfigUrl = "http://127.0.0.1:1/config";
    engine::BuildSettings::Set(unreachable);
    Run();
    EXPECT_EQ(GameParamsSync::Source, ParamsSource::Cache);
    EXPECT_EQ(HealthBase(), 1001);
}

TEST_F(GameParamsSyncTest, TwoNewStampsInOneRunLeadToOneDownload) {
    // The answers of a route are used in turn and the last one stays, so the first run is offered
    // "2" and then "3".
    server->SetRoutes({{"/config", {ConfigAnswer("2"), ConfigAnswer("3")}},
                       {"/GameParams.bin", {{{"file", server->WriteFile("p2.bin", Packed(1002))}}}}});
    Run(2);
    EXPECT_EQ(FileRequests(), 1);
    // The first new stamp wins for the whole run; "3" is taken up only by the next one.
    EXPECT_EQ(GameParamsSync::Data()->Timestamp, "2");
    Run();  // the next run sees stamp "3"
    EXPECT_EQ(FileRequests(), 1);
    EXPECT_EQ(GameParamsSync::Data()->Timestamp, "3");
}

TEST_F(GameParamsSyncTest, AConfigurationWithoutAStampDownloadsNothing) {
    auto url = server->Url("/GameParams.bin");
    // An empty stamp and a missing one are treated alike. The file's address is usable in both, so
    // the stamp alone decides that nothing is fetched.
    for (const Json& config :
         {Json{{"GameParams.Url", url}, {"GameParams.Timestamp", ""}}, Json{{"GameParams.Url", url}}}) {
        server->SetRoutes({{"/config", {{{"body", config.dump()}}}}});
        Run();
        EXPECT_EQ(FileRequests(), 0) << config.dump();
        EXPECT_EQ(GameParamsSync::Source, ParamsSource::BuiltIn);
    }
}

TEST_F(GameParamsSyncTest, ADownloadThatFailsOrIsNoBalanceFileKeepsTheCacheAndItsStamp) {
    CacheFirstFile();
    auto good = server->WriteFile("p2.bin", Packed(1002));
    // Answer is the server's scripted reply for the file; Warning is a piece of the text that the
    // log must then hold.
    struct Case {
        const char* Name;
        Json Answer;
        const char* Warning;
    };
    // The answers fail at different stages: in the transfer (status, length, stall, drip), in
    // unpacking (no zlib, too large, bytes left over) and in reading the JSON (wrong type, null
    // record, repeated id). Several carry a sound file with HealthBase 1002, so accepting one by
    // mistake would show in the installed value.
    const std::vector<Case> cases{
        {"error status with a body", {{"status", 500}, {"file", good}}, "HTTP status 500"},
        {"truncated body", {{"file", good}, {"length", 100000}}, "partial file"},
        {"not zlib", {{"body", R"({"KeyBalanceParams":{"HealthBase":1002}})"}}, "not a valid zlib stream"},
        {"zip bomb", {{"file", server->WriteFile("bomb.bin", ZipBomb())}}, "exceeds"},
        {"no container", {{"file", server->WriteFile("bad.bin", engine::Zlib::Compress(R"({"Items":5})"))}}, "Items"},
        {"a null record",
         {{"file", server->WriteFile("null.bin", engine::Zlib::Compress(R"({"Creatures":[null]})"))}},
         "Creatures[0]: expected an object"},
        {"two items of one id",
         {{"file", server->WriteFile("twice.bin", engine::Zlib::Compress(R"({"Items":[{"Id":"A"},{"Id":"A"}]})"))}},
         "Items[1].Id: \"A\" is already the id of Items[0]"},
        {"stalled", {{"file", good}, {"stall", 3}}, "Timeout"},
        // Ten bytes a second: under a kilobyte a second for longer than the (shortened) stall time.
        {"dripping", {{"file", good}, {"drip", 0.1}}, "Timeout"},
        {"bytes after the stream",
         {{"file", server->WriteFile("tail.bin", Packed(1002) + "<html>")}},
         "bytes follow its end"},
    };
    // The cases share one cache and one stored stamp, so each must leave both as it found them.
    // The offered stamp "2" keeps differing from the stored "1", which is what makes every case
    // download once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        server->SetRoutes({{"/config", {ConfigAnswer("2")}}, {"/GameParams.bin", {c.Answer}}});
        testsupport::LogCapture log;
        Run();
        EXPECT_EQ(FileRequests(), 1);
        EXPECT_EQ(HealthBase(), 1001);
        EXPECT_EQ(engine::ReadFileText(CacheFile()), Packed(1001));
        // The stamp may move only together with the cache. If a failed run stored "2", the next
        // one would find the stamps equal and never fetch the good file.
        EXPECT_EQ(StoredStamp(), "1");
        EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [&](const std::string& line) {
            return line.starts_with("Warning: ") && line.find(c.Warning) != std::string::npos;
        }));
    }
    // A later run tries again.
    server->SetRoutes({{"/config", {ConfigAnswer("2")}}, {"/GameParams.bin", {{{"file", good}}}}});
    Run();
    EXPECT_EQ(HealthBase(), 1002);
    EXPECT_EQ(StoredStamp(), "2");
}

TEST_F(GameParamsSyncTest, AFileOverPlainHttpOffThisMachineIsNotFetched) {
    CacheFirstFile();
    // Only the first is plainly another host. The second merely begins with the loopback address,
    // and in the third "localhost" is the user part before the @, with evil.com as the host.
    // Comparing the start of the address would let both through.
    for (const char* url : {"http://cdn.example.com/GameParams.bin", "http://127.0.0.1.evil.com/GameParams.bin",
                            "http://localhost@evil.com/GameParams.bin"}) {
        SCOPED_TRACE(url);
        // Stamp "2" differs from the cached "1", so the missing download is due to the address and
        // not to an equal stamp.
        server->SetRoutes(
            {{"/config", {{{"body", Json{{"GameParams.Url", url}, {"GameParams.Timestamp", "2"}}.dump()}}}}});
        testsupport::LogCapture log;
        Run();
        EXPECT_EQ(FileRequests(), 0);
        EXPECT_EQ(HealthBase(), 1001);
        EXPECT_EQ(StoredStamp(), "1");
        EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& line) {
            return line.starts_with("Warning: refused address: ");
        }));
    }
}

TEST_F(GameParamsSyncTest, TheTitleShowsWhileASlowServerIsStillAnswering) {
    ResetRunState();
    auto& config = engine::RemoteConfig::Instance();
    // RemoteConfig is a single shared instance, so its limits are copied here and put back once
    // the fetch has ended; later tests would otherwise run with this timeout.
    auto limits = config.Limits;
    config.Limits.TimeoutMs = 2000;
    // The drip is the pause per byte in seconds: at 0.5 the 29 bytes would need about 14 seconds,
    // so the fetch is still open when the frames below have run.
    server->SetRoutes({{"/config", {{{"body", R"({"GameParams.Timestamp": "9"})"}, {"drip", 0.5}}}}});
    // Drives the frames itself instead of using Run(), because the screen has to be examined while
    // the fetch is under way.
    engine::SceneManager manager;
    InstallGame(manager);
    manager.LoadScene("Main");
    for (int frame = 0; frame < 60; ++frame) manager.Frame(Step);
    ASSERT_NE(Menu::Instance, nullptr);
    EXPECT_TRUE(Menu::Instance->Opened());
    EXPECT_TRUE(config.Fetching());
    // The fetch ends here, not in a later test.
    while (http().Busy()) {
        http().Wait(20);
        manager.Frame(Step);
    }
    config.Limits = limits;
    ResetRunState();
}

TEST_F(GameParamsSyncTest, AnUnreadableCacheIsIgnoredAndFetchedAgain) {
    std::ofstream(CacheFile(), std::ios::binary) << "not a zlib stream";
    // The stored stamp equals the one the server offers. Going by the stamp alone, the sync would
    // download nothing and keep a file it cannot read; an ignored cache must therefore make its
    // stamp count for nothing too.
    engine::Prefs::Current().SetString(SecureStorage::EncodeKey(CacheFile().string()), "1");
    engine::Prefs::Current().Flush();
    server->SetRoutes({{"/config", {ConfigAnswer("1")}},
                       {"/GameParams.bin", {{{"file", server->WriteFile("p1.bin", Packed(1001))}}}}});
    testsupport::LogCapture log;
    Run();
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& line) {
        return line.starts_with("Warning: The cached balance file is ignored: ");
    }));
    EXPECT_EQ(GameParamsSync::Source, ParamsSource::Download);
    EXPECT_EQ(HealthBase(), 1001);
}

TEST_F(GameParamsSyncTest, ACachedFileWithANullRecordOrBeyondTheSizeLimitIsIgnored) {
    for (bool huge : {false, true}) {
        SCOPED_TRACE(huge);
        if (huge) {
            // Sparse: the limit is checked before anything is read.
            std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc).close();
            // One byte over the limit. The file was emptied just before, so nothing of the
            // previous pass's content remains in it.
            std::filesystem::resize_file(CacheFile(), engine::MaxDataFileSize + 1);
        } else {
            std::ofstream(CacheFile(), std::ios::binary) << engine::Zlib::Compress(R"({"Locations":[null]})");
        }
        engine::Prefs::Current().SetString(SecureStorage::EncodeKey(CacheFile().string()), "1");
        engine::Prefs::Current().Flush();
        // The configuration fails as well, so no download can stand in for the ignored cache and
        // the built-in values have to remain.
        server->SetRoutes({{"/config", {{{"status", 500}}}}});
        testsupport::LogCapture log;
        Run();
        EXPECT_EQ(GameParamsSync::Source, ParamsSource::BuiltIn);
        EXPECT_EQ(HealthBase(), SceneParams()->KeyBalanceParams.HealthBase);
        const char* reason = huge ? "larger than 64 MB" : "Locations[0]: expected an object";
        EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [&](const std::string& line) {
            return line.starts_with("Warning: The cached balance file is ignored: ") &&
                   line.find(reason) != std::string::npos && line.find(CacheFile().string()) != std::string::npos;
        })) << ::testing::PrintToString(log.Lines);
    }
}

TEST_F(GameParamsSyncTest, TheDownloadLogHidesTheQueryAndShortensTheText) {
    // The configuration is JSON inside JSON: the inner object is dumped to text, which becomes the
    // body that the server sends.
    auto config = [&](const std::string& stamp) {
        return Json{{"body", Json{{"GameParams.Url", server->Url("/GameParams.bin?token=secret")},
                                  {"GameParams.Timestamp", stamp}}
                                 .dump()}};
    };
    // The same address without its query, which is the form the log has to show.
    auto address = server->Url("/GameParams.bin");
    server->SetRoutes(
        {{"/config", {config("1")}}, {"/GameParams.bin", {{{"status", 500}, {"body", std::string(300, 'x')}}}}});
    testsupport::LogCapture log;
    Run();
    EXPECT_TRUE(log.Has("Info: Downloading: " + address));
    // Of the 300 characters 200 are kept, followed by an ellipsis and the full size.
    EXPECT_TRUE(log.Has("Info: Downloaded: " + address + ", text = " + std::string(200, 'x') +
                        "… (300 bytes), error = HTTP status 500"));
    auto packed = Packed(1001);
    server->SetRoutes(
        {{"/config", {config("1")}}, {"/GameParams.bin", {{{"file", server->WriteFile("p1.bin", packed)}}}}});
    // The failed run stored no stamp, so the unchanged "1" still leads to a download. A good file
    // is logged by its size alone, and the error part stays empty.
    Run();
    EXPECT_TRUE(
        log.Has("Info: Downloaded: " + address + ", text = <" + std::to_string(packed.size()) + " bytes>, error = "));
    // The capture spans both runs, so the query must be missing from the failing and the
    // successful download's lines alike.
    for (const auto& line : log.Lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(GameParamsSyncTest, SerializeWritesThePackedContainerToTheWorkingFolder) {
    auto previous = std::filesystem::current_path();
    // Serialize writes to a relative name, so the working folder is moved into the test's own one
    // and moved back at the end; it belongs to the whole process.
    std::filesystem::current_path(data.Path());
    engine::SceneManager manager;
    // GameParamsSync is a component and needs an object in a scene, so the checks run inside the
    // scene's build function.
    manager.Register("Main", [](engine::Scene& scene) {
        auto& sync = scene.CreateObject("GameParamsSync").AddComponent<GameParamsSync>();
        sync.GameParams = SceneParams();
        // Changes one value first, so that the round trip has to carry this number and not just
        // the values the scene came with.
        sync.GameParams->KeyBalanceParams.HealthBase = 1234;
        testsupport::LogCapture log;
        sync.Serialize();
        EXPECT_TRUE(log.Has("Info: GameParamsSync.Serialize"));
        EXPECT_EQ(engine::ReadFileText("GameParams.bin"), GameParamsSync::Pack(*sync.GameParams));
        EXPECT_EQ(GameParamsSync::Unpack(*engine::ReadFileText("GameParams.bin"))->ToJsonText(),
                  sync.GameParams->ToJsonText());
    });
    manager.LoadScene("Main");
    manager.Frame(Step);
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace thornvale
