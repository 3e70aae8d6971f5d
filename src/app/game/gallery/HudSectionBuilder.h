#pragma once
// "Battle HUD": a unit's status block with its bars, and a skill button that cools down.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale::gallery {

class HudSectionBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
