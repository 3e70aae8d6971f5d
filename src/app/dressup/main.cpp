// thornvale-dressup: the dress-up mode, on a window or headless (the flags are the game's, in
// engine/platform/RunOptions.h). It keeps its own data folder (its own prefs.json) beside the
// game's; --data-dir sets it, and its photos then go to that folder's Pictures/.

#include <string>

#include "dressup/DressupFolder.h"
#include "dressup/InstallDressup.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Runner.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedAds.h"

int main(int argc, char** argv) {
    using namespace thornvale::dressup;
    bool explicitData = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--data-dir") explicitData = true;
    DressupFolder::SetExplicitData(explicitData);
    // The runner replaces it with --data-dir when given.
    engine::DataFolder::Set(DressupFolder::DefaultData());

    auto setup = [](engine::SceneManager& scenes) {
        engine::Prefs::Open(engine::DataFolder::Path());
        std::string collector;
        std::string adAppId;
        try {
            collector = engine::BuildSettings::Current().AnalyticsUrl;
            adAppId = engine::BuildSettings::Current().AdAppId;
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
        engine::Analytics::Start(engine::DataFolder::Path(), collector);
        if (engine::Localization::Empty()) engine::Localization::Read("Localization");
        InstallDressup(scenes);
        engine::RewardedAds::Current().Initialize(adAppId);
    };
    return engine::Runner::Main(argc, argv, setup, "Pinafold");
}
