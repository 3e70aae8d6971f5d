#pragma once
// A sprite (or, without one, a flat colour) stretched over its element's rectangle, optionally only
// partly filled: horizontally from the left, or radially clockwise from the top (cooldown overlays).

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<const engine::Sprite> Sprite;
    FillMethod Fill = FillMethod::None;
    // 0..1 of the image shown when Fill is not None.
    float FillAmount = 1;
    bool PreserveAspect = false;

    void Record(DrawList& list, const UiNode& node) override;
};

}  // namespace engine
