// The remote-configuration client against a scripted server: the request it makes, what a fetch
// reports, and the cache a later run starts with.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Prefs.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteConfig.h"
#include "unit/support/LogCapture.h"
#include "unit/support/ScriptedServer.h"
#include "unit/support/TempDir.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    // One server serves the whole suite, so its recorded requests and routes carry over from test
    // to test.
    static void SetUpTestSuite() { server = std::make_unique<testsupport::ScriptedServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        NewRun();
        BuildSettings settings;
        settings.RemoteConfigUrl = server->Url("/config");
        BuildSettings::Set(settings);
        // Discards requests recorded before this test, so later comparisons see its own alone.
        server->TakeRequests();
        listener =
            config.FetchCompleted.AddListener([this](const RemoteConfig::FetchResult& r) { results.push_back(r); });
    }
    void TearDown() override {
        // The configuration is a single instance that outlives the fixture, and the listener
        // captures this fixture. It must be removed before the fixture goes, and the limits,
        // settings and store are put back for the same reason.
        config.FetchCompleted.RemoveListener(listener);
        config.Limits = savedLimits;
        BuildSettings::Set({});
        config.Reset();
        Prefs::OpenInMemory();
    }

    // What a new start of the game sees: the stored preferences and nothing of this run.
    void NewRun() {
        // The stored preferences are opened first, so that the reset configuration can start from
        // the cache kept in them.
        Prefs::Open(data.Path());
        config.Reset();
    }

    // Starts a fetch and drives the HTTP client until it is idle. The five-second deadline ends a
    // hanging fetch with a failure, though the assertion leaves just this helper.
    void FetchAndWait() {
        config.Fetch({}, {{"Store", "GooglePlay"}});
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The comma makes every pass poll first and then ask whether work remains, so results are
        // delivered before the loop ends.
        for (auto& http = HttpClient::Instance(); http.Poll(), http.Busy();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http.Wait(20);
        }
    }

    static inline std::unique_ptr<testsupport::ScriptedServer> server;
    testsupport::TempDir data;
    RemoteConfig& config = RemoteConfig::Instance();
    // Initialised after the reference above, on which it depends; the order of these two members
    // matters.
    HttpClient::RequestSettings savedLimits = config.Limits;
    std::vector<RemoteConfig::FetchResult> results;
    Event<const RemoteConfig::FetchResult&>::ListenerId listener = 0;
};

TEST_F(RemoteConfigTest, AFetchSendsTheAttributesAndALaterRunStartsFromItsCache) {
    // The two answers are used in turn: the first fetch gets the body, the second gets status 500.
    server->SetRoutes(
        {{"/config",
          {{{"body", R"({"GameParams.Url": "http://x/p.bin", "GameParams.Timestamp": "7"})"}}, {{"status", 500}}}}});
    FetchAndWait();
    // The caller's attribute comes first in the query; the client adds the version and the
    // platform itself.
    EXPECT_EQ(
        server->TakeRequests(),
        std::vector<std::string>{"GET /config?Store=GooglePlay&Version=" + Application::Version + "&Platform=Linux"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Source, ConfigSource::Server);
    EXPECT_EQ(results[0].Status, FetchStatus::Succeeded);
    EXPECT_EQ(config.GetString("GameParams.Timestamp"), "7");
    EXPECT_EQ(config.GetString("Missing", "fallback"), "fallback");

    NewRun();
    // The values come from the previous fetch's cache, before this run has asked the server.
    EXPECT_EQ(config.Source(), ConfigSource::Cached);
    EXPECT_EQ(config.GetString("GameParams.Url"), "http://x/p.bin");
    FetchAndWait();  // the server now fails: the cached configuration stays
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Source, ConfigSource::Cached);
    EXPECT_EQ(results[1].Status, FetchStatus::Failed);
    EXPECT_EQ(results[1].Error, "HTTP status 500");
    EXPECT_TRUE(config.HasKey("GameParams.Timestamp"));
}

TEST_F(RemoteConfigTest, AnAnswerThatIsNotAnObjectOfTextsIsAFailedFetch) {
    // A list, a number as a value, text that is not JSON and an empty body must each fail the
    // fetch as a whole.
    for (const char* body : {"[]", R"({"GameParams.Timestamp": 7})", "not json", ""}) {
        SCOPED_TRACE(body);
        server->SetRoutes({{"/config", {{{"body", body}}}}});
        results.clear();
        FetchAndWait();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Status, FetchStatus::Failed);
        EXPECT_EQ(results[0].Source, ConfigSource::Default);
        EXPECT_FALSE(config.HasKey("GameParams.Timestamp"));
        // A new run still finds the defaults, which shows that the bad answer was not cached.
        NewRun();
        EXPECT_EQ(config.Source(), ConfigSource::Default);
    }
}

TEST_F(RemoteConfigTest, AServerThatAnswersTooSlowlyFailsTheFetchAtItsLimit) {
    // Two bytes a second pass any stall check; only the limit on the whole fetch ends it.
    server->SetRoutes({{"/config", {{{"body", R"({"GameParams.Timestamp": "7"})"}, {"drip", 0.5}}}}});
    // The body has 29 bytes and would need over 14 seconds at this pace, far beyond both this
    // limit and the helper's five-second deadline.
    config.Limits.TimeoutMs = 1500;
    FetchAndWait();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Status, FetchStatus::Failed);
    EXPECT_NE(results[0].Error.find("Timeout"), std::string::npos) << results[0].Error;
    EXPECT_FALSE(config.HasKey("GameParams.Timestamp"));
    // What the game runs with: a start-up fetch is over within ten seconds.
    EXPECT_EQ(savedLimits.ConnectTimeoutMs, 5000);
    EXPECT_EQ(savedLimits.TimeoutMs, 10000);
}

TEST_F(RemoteConfigTest, APlainHttpAddressOffThisMachineIsAFailedFetchWithAWarning) {
    BuildSettings settings;
    settings.RemoteConfigUrl = "http://config.example.com/config";
    BuildSettings::Set(settings);
    testsupport::LogCapture log;
    FetchAndWait();
    // The refusal is reported through the same event as any failed fetch, so a listener waiting
    // for the outcome still gets one.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Status, FetchStatus::Failed);
    EXPECT_TRUE(results[0].Error.starts_with("refused address: ")) << results[0].Error;
    EXPECT_TRUE(
        log.Has("Warning: Remote configuration not fetched: refused address: plain http is fetched only "
                "from this machine; use https"));
    EXPECT_TRUE(server->TakeRequests().empty());
}

TEST_F(RemoteConfigTest, WithoutAnAddressNothingIsFetched) {
    BuildSettings::Set({});
    // Called directly, as there is no request to wait for: the client stays idle and no result is
    // announced.
    config.Fetch({}, {{"Store", "GooglePlay"}});
    EXPECT_FALSE(config.Fetching());
    EXPECT_FALSE(HttpClient::Instance().Busy());
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace engine
