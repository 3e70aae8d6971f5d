#pragma once
// A card that slides in from the right on the real-time clock, fading in as it comes; hidden until
// asked for.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/common/TweenPanel.h"

namespace thornvale::gallery {

class SlidingPanelBuilder {
public:
    static TweenPanel& Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
