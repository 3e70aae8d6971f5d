#pragma once
// The developer scene "Gallery": every interface control, text style, vector shape, sprite look,
// tween, battle HUD element, particles and the post-processing pass on one screen, in titled
// sections laid out for any window from 4:3 to 21:9. The interface sections hang on the canvas by
// anchors; the world's shapes, sprites and the sections' backdrops follow them. F shows the frame
// rate; Escape leads to the title menu.

#include "engine/core/Scene.h"

namespace thornvale {

void BuildGallery(engine::Scene& scene);

}  // namespace thornvale
