#pragma once
// Runs of the game's start-up sync against a scripted server on loopback: a data folder, build
// settings that point at the server, short network timeouts, and scenes that carry the sync
// component in the game's frame, run frame by frame until every request has ended.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Zlib.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteConfig.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/common/Downloader.h"
#include "unit/support/ScriptedServer.h"
#include "unit/support/TempDir.h"

namespace thornvale {

class SyncFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<testsupport::ScriptedServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        saved = http().Settings;
        http().Settings.ConnectTimeoutMs = 2000;
        http().Settings.TimeoutMs = 5000;
        http().Settings.StallSeconds = 1;
        engine::BuildSettings settings;
        settings.RemoteConfigUrl = server->Url("/config");
        engine::BuildSettings::Set(settings);
        engine::DataFolder::Set(data.Path());
        engine::Time::Reset();
        server->TakeRequests();
        NewRun();
    }

    void TearDown() override {
        http().Settings = saved;
        engine::BuildSettings::Set({});
        engine::RemoteConfig::Instance().Reset();
        engine::Prefs::OpenInMemory();
        ResetRunState();
    }

    static engine::HttpClient& http() { return engine::HttpClient::Instance(); }

    // A new start of the game: nothing of the last run but what it stored.
    void NewRun() {
        engine::Prefs::Open(data.Path());
        engine::RemoteConfig::Instance().Reset();
        ResetRunState();
    }

    // The container a scene authors: the defaults, told apart from downloads by its HealthBase.
    static std::shared_ptr<GameParams> SceneParams() { return std::make_shared<GameParams>(); }

    static std::string Packed(int healthBase) {
        return engine::Zlib::Compress(R"({"KeyBalanceParams":{"HealthBase":)" + std::to_string(healthBase) + "}}");
    }
    static int HealthBase() { return GameParams::Instance->KeyBalanceParams.HealthBase; }

    // The configuration answer naming the file and its stamp.
    static engine::Json ConfigAnswer(const std::string& stamp, const std::string& path = "/GameParams.bin") {
        return {{"body", engine::Json{{"GameParams.Url", server->Url(path)}, {"GameParams.Timestamp", stamp}}.dump()}};
    }

    // One run of the game that loads `scenes` scenes one after another, each starting with the
    // sync component (as the start-up does) and running until its requests have ended.
    void Run(int scenes = 1) {
        NewRun();
        engine::SceneManager manager;
        InstallGame(manager);
        manager.Register("Main", [](engine::Scene& scene) {
            auto& sync = scene.CreateObject("GameParamsSync").AddComponent<GameParamsSync>();
            sync.GameParams = SceneParams();
            sync.Initialize();
        });
        for (int i = 0; i < scenes; ++i) {
            manager.LoadScene("Main");
            manager.Frame(Step);
            manager.Frame(Step);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
            while (http().Busy() || Downloader::Busy()) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the sync did not end";
                http().Wait(20);
                manager.Frame(Step);
            }
        }
    }

    std::filesystem::path CacheFile() const { return data.Path() / "GameParams.bin"; }

    static constexpr float Step = 1.0f / 60.0f;
    static inline std::unique_ptr<testsupport::ScriptedServer> server;
    testsupport::TempDir data;
    engine::HttpClient::RequestSettings saved;
};

}  // namespace thornvale
