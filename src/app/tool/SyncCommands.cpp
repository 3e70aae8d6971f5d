// The commands of the remote balance file: packing it for the server, reading a packed file, and
// the start-up's sync against the configured remote-configuration address.

#include <stdexcept>

#include "app/tool/ToolSupport.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteConfig.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/InstallGame.h"
#include "game/common/Downloader.h"

namespace thornvale::tool {
namespace {

using engine::Json;

const char* SourceName(ParamsSource source) {
    switch (source) {
        case ParamsSource::Cache: return "cache";
        case ParamsSource::Download: return "download";
        case ParamsSource::BuiltIn: break;
    }
    return "builtin";
}

// One scene with the sync component in the game's frame, run frame by frame until the fetch and
// any download it started have ended (the client's timeouts bound that).
void RunSync() {
    engine::BuildSettings::Current();  // a missing or bad settings file fails the command
    engine::SceneManager scenes;
    InstallGame(scenes);
    scenes.Register("Sync", [](engine::Scene& scene) {
        auto& sync = scene.CreateObject("GameParamsSync").AddComponent<GameParamsSync>();
        sync.GameParams = GameParams::BuiltIn();
        sync.Initialize();
    });
    scenes.LoadScene("Sync");
    constexpr float frameTime = 1.0f / 60.0f;
    scenes.Frame(frameTime);  // loads the scene
    scenes.Frame(frameTime);  // starts it: the fetch begins
    while (engine::HttpClient::Instance().Busy() || Downloader::Busy()) {
        engine::HttpClient::Instance().Wait(50);
        scenes.Frame(frameTime);
    }
}

}  // namespace

CommandTable SyncCommands() {
    return {
        {"pack",
         {2, 2,
          [](const Options& o) {
              auto bytes = engine::ReadDataFile(Arg(o, 0));
              std::shared_ptr<GameParams> params;
              try {
                  params = GameParams::FromFileBytes(bytes);
              } catch (const std::exception& error) {
                  throw std::runtime_error(Arg(o, 0) + ": " + error.what());
              }
              engine::AtomicFile::Write(Arg(o, 1), GameParamsSync::Pack(*params));
          }}},
        {"unpack",
         {1, 1,
          [](const Options& o) {
              auto bytes = engine::ReadDataFile(Arg(o, 0));
              try {
                  Print(engine::ToJson(*GameParamsSync::Unpack(bytes)));
              } catch (const std::exception& error) {
                  throw std::runtime_error(Arg(o, 0) + ": " + error.what());
              }
          }}},
        {"sync",
         {0, 0,
          [](const Options& o) {
              UseDataFolder(o);
              RunSync();
              const auto* data = GameParamsSync::Data();
              Print(Json{{"Source", SourceName(GameParamsSync::Source)},
                         {"Timestamp", data && data->Timestamp ? Json(*data->Timestamp) : Json(nullptr)}});
          }}},
    };
}

}  // namespace thornvale::tool
