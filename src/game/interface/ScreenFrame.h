#pragma once
// What every scene with screens is built on: the screens' canvas, the shared blackout overlay on a
// canvas above it, the navigator, and the message box on the topmost canvas, so errors show over
// everything. Each screen's builder hangs its screen under Screens.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/interface/Fade.h"

namespace thornvale {

struct ScreenFrame {
    engine::Transform& Screens;
    // Blackout screens switch under it; the navigator raises it before a scene switch.
    thornvale::Fade& Blackout;

    static ScreenFrame Build(engine::Scene& scene);
};

}  // namespace thornvale
