#pragma once
// The painted backdrop of the title menu: a forest at dusk in vector shapes (a graded sky with
// stars, a glowing moon, three ranges of hills with pines, drifting mist and fireflies), wide enough
// for any screen from 4:3 to 21:9. All but the fireflies stands still, in a cached layer: a frame
// draws it as one quad.

#include "engine/core/Scene.h"

namespace thornvale {

void BuildMenuBackground(engine::Scene& scene);

}  // namespace thornvale
