/*
 * Drops the current Unlock before anything else, so an earlier run's unlock state does not carry
 * over, then registers the scenes and installs the frame stages, the ads and the sharing.
 */
#include "dressup/InstallDressup.h"

#include <memory>

#include "dressup/DressupFolder.h"
#include "dressup/DressupScenes.h"
#include "dressup/Unlock.h"
#include "engine/services/Sharing.h"
#include "game/InstallAds.h"
#include "game/InstallGame.h"

namespace thornvale::dressup {

void InstallDressup(engine::SceneManager& manager) {
    Unlock::Current.reset();
    DressupScenes::Register(manager);

    InstallInterfaceStages(manager);
    InstallAds(manager);
    engine::Sharing::Install(std::make_unique<engine::DesktopSharing>(DressupFolder::Pictures()));
}

}  // namespace thornvale::dressup
