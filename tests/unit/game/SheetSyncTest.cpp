// The sheet importers as scene components: the download from the spreadsheet host (a scripted
// server on loopback) into the container of the GameParamsSync beside them.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/BuildSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "game/GameParamsSync.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/CreaturesSync.h"
#include "game/battle/LocationsSync.h"
#include "unit/support/LogCapture.h"
#include "unit/support/ScriptedServer.h"

namespace thornvale {
namespace {

// Runs the importers as components of a small scene and follows a download from request to stored
// list. Sync asks the spreadsheet host, here a scripted local server, for the sheet named by
// TableId and SheetId, and the answer is handled over later frames, so a test has to pump both the
// HTTP client and the scene through RunDownload. The result goes into the container held by the
// GameParamsSync on the same object. Routes and ids must be set before Sync is called.
const std::string CreatureSheet =
    "Id,Humanoid,Health,Damage,Element,Range,Blocking,Boss,Resistance,Exp,DropItems,AttackTrigger,AttackFxName,"
    "Moveset,Delay,Combo\nBat,0,30,5,,0,0,0,1,3,,Attack,Bite,,1,2\n";

class SheetSyncTest : public ::testing::Test {
protected:
    // The host setting is in place before the scene is built. The loaded scene must have run its
    // builder before the container is assigned, because that is where the sync pointer gets its
    // value.
    void SetUp() override {
        engine::BuildSettings settings;
        settings.SpreadsheetHost = server.Url("");
        engine::BuildSettings::Set(settings);
        InstallGame(manager);
        manager.Register("Tools", [this](engine::Scene& scene) {
            auto& object = scene.CreateObject("Sheets");
            sync = &object.AddComponent<GameParamsSync>();
            creatures = &object.AddComponent<CreaturesSync>();
            creatures->TableId = "T1";
            creatures->SheetId = "7";
            locations = &object.AddComponent<LocationsSync>();
        });
        manager.LoadScene("Tools");
        manager.Frame(Step);
        sync->GameParams = std::make_shared<GameParams>();
        // A single default creature stands in the list, so a test can tell a replaced list from an
        // untouched one.
        sync->GameParams->Creatures = std::vector{std::make_shared<CreatureState>()};
        // Drops whatever was requested during set-up, so a test sees only its own requests.
        server.TakeRequests();
    }
    void TearDown() override {
        // The settings and the run state are shared beyond this fixture, so both are reset for the
        // tests that follow.
        engine::BuildSettings::Set({});
        ResetRunState();
    }

    // Frames until the request has ended and the routine has seen it.
    void RunDownload() {
        // Bounds the wait, so a transfer that hangs fails the test rather than blocking the run.
        // The assertion below leaves only this helper; the calling test goes on to its own checks.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (engine::HttpClient::Instance().Busy()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the download did not end";
            engine::HttpClient::Instance().Wait(20);
            manager.Frame(Step);
        }
        // The client can turn idle before the importer has run on the result, so further frames
        // let it read the answer and store the list.
        manager.Frame(Step);
        manager.Frame(Step);
    }

    static constexpr float Step = 1.0f / 60.0f;
    // Members are destroyed in reverse order, so the scene manager goes before the server. The
    // three pointers below are set by the scene builder and own nothing.
    testsupport::ScriptedServer server;
    engine::SceneManager manager;
    GameParamsSync* sync = nullptr;
    CreaturesSync* creatures = nullptr;
    LocationsSync* locations = nullptr;
};

TEST_F(SheetSyncTest, ADownloadedSheetReplacesTheListOfTheSyncBeside) {
    server.SetRoutes({{"/spreadsheets/d/T1/export", {{{"body", CreatureSheet}}}}});
    testsupport::LogCapture log;
    creatures->Sync();
    RunDownload();
    // TableId ends up in the path and SheetId in the gid parameter, and the list shows that one
    // request was enough.
    EXPECT_EQ(server.TakeRequests(), std::vector<std::string>{"GET /spreadsheets/d/T1/export?format=csv&gid=7"});
    EXPECT_TRUE(log.Has("Info: Downloaded: " + server.Url("/spreadsheets/d/T1/export?format=csv&gid=7")));
    ASSERT_EQ(sync->GameParams->Creatures->size(), 1u);
    EXPECT_EQ((*sync->GameParams->Creatures)[0]->Id, "Bat");
}

TEST_F(SheetSyncTest, AnErrorStatusOrABadSheetReplacesNothing) {
    struct Case {
        engine::Json Answer;
        std::string Error;
    };
    // The first answer carries a valid sheet, so only its status can cause the refusal. The second
    // starts with the valid Bat row and fails in row 3, which shows that good rows before a bad
    // one are not stored either.
    for (const auto& c : {Case{{{"status", 500}, {"body", CreatureSheet}}, "Error: HTTP status 500"},
                          Case{{{"body", CreatureSheet + "Rat,0,many,1,,0,0,0,1,1,,,,,1,1\n"}},
                               "Error: Row 3, column Health: \"many\" is not an integer."}}) {
        server.SetRoutes({{"/spreadsheets/d/T1/export", {c.Answer}}});
        testsupport::LogCapture log;
        creatures->Sync();
        RunDownload();
        // Both cases share one container, so the default creature must still be there after the
        // second failure too.
        EXPECT_EQ((*sync->GameParams->Creatures)[0]->Id, "");
        EXPECT_TRUE(log.Has(c.Error)) << ::testing::PrintToString(log.Lines);
    }
}

TEST_F(SheetSyncTest, RunTestRunsTheBalanceTestOnTheImportedContainer) {
    sync->GameParams = GameParams::BuiltIn();
    auto location = std::make_shared<Location>();
    location->Id = "Forest.Main.1";
    location->EnemyCount = 3;
    // Refers to Bat because the import replaces the whole creature list with the one in the
    // downloaded sheet. The arguments are id, lowest level, highest level, chance and modifier
    // text.
    location->Enemies = {std::make_shared<LocationEnemy>("Bat", 0, 1, 1, "")};
    sync->GameParams->Locations = std::vector{location};
    creatures->RunTest = true;
    server.SetRoutes({{"/spreadsheets/d/T1/export", {{{"body", CreatureSheet}}}}});
    testsupport::LogCapture log;
    creatures->Sync();
    RunDownload();
    // The same object, not a copy, has become the current balance.
    EXPECT_EQ(GameParams::Instance, sync->GameParams);
    ASSERT_FALSE(log.Lines.empty());
    // Only the beginning is compared, so the computed difficulty can change with the balance
    // without breaking the test.
    EXPECT_TRUE(log.Lines.back().starts_with("Info: Forest.Main.1 >> Difficulty=")) << log.Lines.back();
}

TEST_F(SheetSyncTest, LocationsComeFromTheirOwnSheet) {
    // The two importers have separate ids, and the server knows only the T2 route, so a request
    // built from the creature ids would not find this sheet.
    locations->TableId = "T2";
    locations->SheetId = "9";
    server.SetRoutes({{"/spreadsheets/d/T2/export",
                       {{{"body",
                          "Id,Zone,Background,UnlockedBy,Count,RegularReward,OneTimeReward,Enemies,EnemyGroups,"
                          "Boss,Lootbox\nForest.Main.1,Forest,Forest,,3,,,,,,Chest Level=0\n"}}}}});
    locations->Sync();
    RunDownload();
    // Set-up filled only the creatures, so a list here comes from the import. The check also
    // guards the dereference below.
    ASSERT_TRUE(sync->GameParams->Locations);
    EXPECT_EQ((*sync->GameParams->Locations)[0]->Lootbox->Id, "Chest");
}

}  // namespace
}  // namespace thornvale
