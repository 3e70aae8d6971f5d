#pragma once
// "Sprites and FX": mirrored and tinted sprites, sorting order and particles.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale::gallery {

class SpritesSectionBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
