#pragma once
// The screens each scene builder adds after the common start-up objects. Every scene with screens
// has the screens' canvas, the shared blackout overlay on a canvas above it, the navigator, and the
// message box on the topmost canvas, so errors show over everything.
//   "Main":   the painted backdrop, the music, the title menu and the settings screen.
//   "Battle": a pause button and the pause screen.

#include "engine/core/Scene.h"

namespace thornvale {

void BuildMainScreens(engine::Scene& scene);
void BuildBattleScreens(engine::Scene& scene);

}  // namespace thornvale
