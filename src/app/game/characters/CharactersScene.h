#pragma once
// The developer scene "Characters": the eight start heroes, each in the four views, and a row of
// goblins drawn from the appearance table, all playing one chosen animation. The buttons step the
// animation and the view (all views, or one view for everybody).

#include "engine/core/Scene.h"

namespace thornvale {

void BuildCharacters(engine::Scene& scene);

}  // namespace thornvale
