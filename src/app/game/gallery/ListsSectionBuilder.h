#pragma once
// "Lists and groups": a scrolling list, a grid and a fading canvas group.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale::gallery {

class ListsSectionBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
