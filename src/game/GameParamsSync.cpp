/*
 * Chooses the container the run plays with. Initialize first installs the scene's or the built-in
 * one, then lets Sync replace it from the cached file; a later download goes through the same
 * Sync. Source records which of them won.
 */
#include "game/GameParamsSync.h"

#include <exception>
#include <stdexcept>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Zlib.h"
#include "engine/net/RemoteConfig.h"

namespace thornvale {

void GameParamsSync::Initialize() {
    // Later scenes create this component again; only the first may install and subscribe.
    if (thornvale::GameParams::Instance) return;
    thornvale::GameParams::Instance = GameParams ? GameParams : thornvale::GameParams::BuiltIn();
    Source = ParamsSource::BuiltIn;
    engine::Log::Info("GameParamsSync.Initialize");
    _syncedData = std::make_shared<SyncedData>("GameParams", (engine::DataFolder::Path() / "GameParams.bin").string());
    // Verify reports a bad file by throwing, so the unpacked result is dropped.
    _syncedData->Verify = [](std::string_view body) { Unpack(body); };
    _syncedData->Subscribe("GameParams.Url", "GameParams.Timestamp", [] {
        if (Sync()) Source = ParamsSource::Download;
    });
    if (_syncedData->Cached && Sync()) Source = ParamsSource::Cache;
}

void GameParamsSync::Start() { engine::RemoteConfig::Instance().Fetch({}, {{"Store", "GooglePlay"}}); }

bool GameParamsSync::Sync() {
    try {
        auto bytes = _syncedData ? _syncedData->ReadBytes() : std::nullopt;
        if (!bytes) throw std::runtime_error("the file is missing");
        try {
            // Unpack throws before the assignment, so a bad file leaves the current container in
            // place.
            thornvale::GameParams::Instance = Unpack(*bytes);
        } catch (const std::exception& error) {
            // Adds the file's path for the warning logged below.
            throw std::runtime_error(_syncedData->Path() + ": " + error.what());
        }
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The cached balance file is ignored: ") + error.what());
        if (_syncedData) _syncedData->Forget();
        return false;
    }
}

void GameParamsSync::Serialize() const {
    // A relative path, unlike the cached copy in the data folder.
    engine::AtomicFile::Write("GameParams.bin", Pack(GameParams ? *GameParams : *thornvale::GameParams::BuiltIn()));
    engine::Log::Info("GameParamsSync.Serialize");
}

std::string GameParamsSync::Pack(const thornvale::GameParams& params) {
    return engine::Zlib::Compress(params.ToJsonText(), 9);
}

std::shared_ptr<thornvale::GameParams> GameParamsSync::Unpack(std::string_view bytes) {
    return thornvale::GameParams::FromJsonText(engine::Zlib::Decompress(bytes, thornvale::GameParams::MaxUnpackedSize));
}

}  // namespace thornvale
