#pragma once
// Draws a sprite at its object's transform in the world, tinted by Color. A negative x scale on the
// transform mirrors it. Higher SortingOrder draws later (on top); equal orders draw in creation order.

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> Image;
    engine::Color Color;
    Shading Mode = Shading::Normal;

    void Record(DrawList& list, const Camera& camera) const override;
};

}  // namespace engine
