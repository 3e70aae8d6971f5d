// thornvale: the game, on a window or headless (the flags are in engine/platform/RunOptions.h), plus
// the game's own --location ID: the location a battle started with --scene Battle fights, and --bot:
// the battle bot plays the hero of every battle.

#include <string>
#include <vector>

#include "app/game/characters/CharactersScene.h"
#include "app/game/gallery/GalleryScene.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/RunOptions.h"
#include "engine/platform/Runner.h"
#include "engine/services/Analytics.h"
#include "game/InstallGame.h"
#include "game/battle/Battle.h"
#include "game/battle/FightBot.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Map.h"

int main(int argc, char** argv) {
    // --location is the game's; the runner parses the rest.
    std::string location;
    bool bot = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--location" && i + 1 < argc) {
            location = argv[++i];
            continue;
        }
        if (std::string(argv[i]) == "--bot") {
            bot = true;
            continue;
        }
        arguments.push_back(argv[i]);
    }
    auto setup = [location, bot](engine::SceneManager& scenes) {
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
        thornvale::Battle::LaunchLocation = location;
        thornvale::FightBot::Enabled = bot;
        scenes.Register("Gallery", thornvale::BuildGallery);
        scenes.Register("Characters", thornvale::BuildCharacters);
    };
    return engine::Runner::Main(static_cast<int>(arguments.size()), arguments.data(), setup, "Main");
}
