#pragma once
// The rewarded ads of a run, shared by the game and the dress-up mode: where no store service is
// installed (the desktop, headless runs) the simulated one, whose stand-in ad is drawn over the scene
// that shows it, and the frame stage "ads" that tells its listeners what it did.

#include "engine/core/SceneManager.h"

namespace thornvale {

void InstallAds(engine::SceneManager& manager);

}  // namespace thornvale
