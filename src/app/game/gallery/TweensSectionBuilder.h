#pragma once
// "Tweens": position, scale, colour, alpha and fill tweens on loop, a spring, and the button that
// slides the panel (returned: the panel is made last, to lie over everything).

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace thornvale::gallery {

class TweensSectionBuilder {
public:
    static engine::Button& Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
