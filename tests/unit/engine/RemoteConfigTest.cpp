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
#include "unit/support/ScriptedServer.h"
#include "unit/support/TempDir.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<testsupport::ScriptedServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        NewRun();
        BuildSettings settings;
        settings.RemoteConfigUrl = server->Url("/config");
        BuildSettings::Set(settings);
        server->TakeRequests();
        listener = config.FetchCompleted.AddListener([this](const RemoteConfig::FetchResult& r) { results.push_back(r); });
    }
    void TearDown() override {
        config.FetchCompleted.RemoveListener(listener);
        BuildSettings::Set({});
        config.Reset();
        Prefs::OpenInMemory();
    }

    // What a new start of the game sees: the stored preferences and nothing of this run.
    void NewRun() {
        Prefs::Open(data.Path());
        config.Reset();
    }

    void FetchAndWait() {
        config.Fetch({}, {{"Store", "GooglePlay"}});
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (auto& http = HttpClient::Instance(); http.Poll(), http.Busy();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http.Wait(20);
        }
    }

    static inline std::unique_ptr<testsupport::ScriptedServer> server;
    testsupport::TempDir data;
    RemoteConfig& config = RemoteConfig::Instance();
    std::vector<RemoteConfig::FetchResult> results;
    Event<const RemoteConfig::FetchResult&>::ListenerId listener = 0;
};

TEST_F(RemoteConfigTest, AFetchSendsTheAttributesAndALaterRunStartsFromItsCache) {
    server->SetRoutes({{"/config",
                        {{{"body", R"({"GameParams.Url": "http://x/p.bin", "GameParams.Timestamp": "7"})"}},
                         {{"status", 500}}}}});
    FetchAndWait();
    EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"GET /config?Store=GooglePlay&Version=" +
                                                               Application::Version + "&Platform=Linux"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Source, ConfigSource::Server);
    EXPECT_EQ(results[0].Status, FetchStatus::Succeeded);
    EXPECT_EQ(config.GetString("GameParams.Timestamp"), "7");
    EXPECT_EQ(config.GetString("Missing", "fallback"), "fallback");

    NewRun();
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
    for (const char* body : {"[]", R"({"GameParams.Timestamp": 7})", "not json", ""}) {
        SCOPED_TRACE(body);
        server->SetRoutes({{"/config", {{{"body", body}}}}});
        results.clear();
        FetchAndWait();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Status, FetchStatus::Failed);
        EXPECT_EQ(results[0].Source, ConfigSource::Default);
        EXPECT_FALSE(config.HasKey("GameParams.Timestamp"));
        NewRun();
        EXPECT_EQ(config.Source(), ConfigSource::Default);
    }
}

TEST_F(RemoteConfigTest, WithoutAnAddressNothingIsFetched) {
    BuildSettings::Set({});
    config.Fetch({}, {{"Store", "GooglePlay"}});
    EXPECT_FALSE(config.Fetching());
    EXPECT_FALSE(HttpClient::Instance().Busy());
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace engine
