#pragma once
// Draws vector shapes (Shapes, in local world units) at its object's transform in the world, every
// colour multiplied by Color. Negative scales mirror them; SortingOrder works as for sprites.

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace engine {

class ShapeRenderer : public Renderer {
public:
    std::vector<Shape> Shapes;
    engine::Color Color;

    void Record(DrawList& list, const Camera& camera) const override;
};

}  // namespace engine
