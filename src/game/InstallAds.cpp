/*
 * Installs the simulated ad service where no other exists and adds the frame stage that drives it.
 */
#include "game/InstallAds.h"

#include <memory>

#include "engine/services/SimulatedAds.h"
#include "game/interface/SimulatedAdOverlay.h"

namespace thornvale {

void InstallAds(engine::SceneManager& manager) {
    if (!engine::RewardedAds::HasService()) {
        auto ads = std::make_unique<engine::SimulatedAds>();
        ads->OnShow.AddListener([] {
            if (auto* scene = engine::SceneManager::Current()) SimulatedAdOverlay::Build(*scene);
        });
        engine::RewardedAds::Install(std::move(ads));
    }
    manager.AddFrameStage("ads", [] {
        // With another service installed, Installed is expected to give null, and the stage does
        // nothing.
        if (auto* ads = engine::SimulatedAds::Installed()) ads->Update();
    });
}

}  // namespace thornvale
