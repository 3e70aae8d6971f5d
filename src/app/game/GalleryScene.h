#pragma once
// A placeholder developer scene "Gallery": a few vector shapes and a sprite, so the executable runs
// end to end before the full gallery of controls exists, with a title on an interface canvas. A
// press moves the marker to the pointer.

#include "engine/core/Scene.h"

namespace thornvale {

void BuildGallery(engine::Scene& scene);

}  // namespace thornvale
