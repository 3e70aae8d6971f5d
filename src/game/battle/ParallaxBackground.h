#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace thornvale {

// A location's background in layers that scroll at their own speeds; its object's name is the
// background name locations give.
class ParallaxBackground : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> Layers;
    std::vector<float> Factors;  // one per layer: nearer layers, larger factors, slide farther
    engine::AnimationCurve AnimationCurve;
    float RoadY = 0;  // where units stand

    // Slides each layer by distance × its factor over a second, from where it is now.
    void Move(float distance);
};

}  // namespace thornvale
