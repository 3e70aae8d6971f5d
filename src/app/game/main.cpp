// thornvale: the game, on a window or headless (the flags are in engine/platform/RunOptions.h).

#include "app/game/characters/CharactersScene.h"
#include "app/game/gallery/GalleryScene.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Runner.h"
#include "engine/services/Analytics.h"
#include "game/InstallGame.h"
#include "engine/platform/RunOptions.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Map.h"

int main(int argc, char** argv) {
    auto setup = [](engine::SceneManager& scenes) {
        // The runner has set the data folder from --data-dir by now.
        engine::Prefs::Open(engine::DataFolder::Path());
        std::string collector;
        try {
            collector = engine::BuildSettings::Current().AnalyticsUrl;
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
        engine::Analytics::Start(engine::DataFolder::Path(), collector);
        thornvale::InstallGame(scenes);
        engine::Runner::ExtraState = [](engine::Json& state) {
            auto current = engine::Json::array();
            for (const auto& screen : thornvale::BaseInterface::Current)
                if (auto* open = screen.Get()) current.push_back(open->ClassName());
            state["Current"] = current;
            state["History"] = thornvale::BaseInterface::GetScreenHistory();
        };
#ifndef NDEBUG
        thornvale::Map::DeveloperControls = true;
#endif
        if (engine::RunOptions::Current().Dev) thornvale::Map::DeveloperControls = true;
        scenes.Register("Gallery", thornvale::BuildGallery);
        scenes.Register("Characters", thornvale::BuildCharacters);
    };
    return engine::Runner::Main(argc, argv, setup, "Main");
}
