#pragma once
// The full-screen pass drawn over a camera's finished image, when this component on the camera's
// object is enabled: colour grading (saturation, then a multiplying tint) and a vignette that darkens
// towards the corners. The renderer reads it each frame; switching it is immediate.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class PostProcess : public Component {
public:
    // 0 leaves the corners as they are, 1 makes them VignetteColor.
    float Vignette = 0.35f;
    engine::Color VignetteColor{0, 0, 0, 1};
    // 1 keeps the colours, 0 is greyscale, above 1 is more vivid.
    float Saturation = 1.1f;
    // Multiplies every pixel after the saturation.
    engine::Color Tint{1.0f, 0.97f, 0.92f, 1};
};

}  // namespace engine
