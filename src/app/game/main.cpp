// thornvale: the game, on a window or headless (the flags are in engine/platform/RunOptions.h).

#include "app/game/gallery/GalleryScene.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Runner.h"
#include "engine/services/Analytics.h"
#include "game/InstallGame.h"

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
        scenes.Register("Gallery", thornvale::BuildGallery);
    };
    return engine::Runner::Main(argc, argv, setup, "Main");
}
