#pragma once
// The full-screen pass drawn over a camera's finished image, when this component on the camera's
// object is enabled: colour grading (saturation, then a multiplying tint) and a vignette that darkens
// towards the corners. The scene renderer records it each frame over the world, under the interface;
// switching it is immediate. The vignette is a small texture (made once, with the render device;
// without one it is left out) stretched over the screen; the grading is asked of the render device,
// which applies it to the colours of the world as it draws them (no pixels come back from the GPU).

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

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

    // Appends the pass for a screen of that size in pixels.
    void Record(DrawList& list, float width, float height) const;

private:
    void RecordVignette(DrawList& list, float width, float height) const;

    // Made when first drawn, again when the colour or the strength changes.
    mutable std::shared_ptr<Texture> _vignette;
    mutable engine::Color _vignetteColor;
};

}  // namespace engine
