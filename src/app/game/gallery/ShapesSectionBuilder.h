#pragma once
// "Shapes": filled and outlined vector shapes in the world, a spinning star among them.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale::gallery {

class ShapesSectionBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
