#pragma once
// The developer scene "Characters": the eight start heroes, each in the four views, a row of
// goblins drawn from the appearance table and the monsters the kit has, all playing one chosen
// animation. The buttons step the animation and the view (all views, or one view for everybody).

#include "engine/core/Scene.h"

namespace thornvale {

void BuildCharacters(engine::Scene& scene);

}  // namespace thornvale
