#pragma once
// Draws vector shapes (Shapes, in local world units) at its object's transform in the world, every
// colour multiplied by Color. Negative scales mirror them; SortingOrder works as for sprites.
//
// The triangles are kept between frames: a renderer that only moves or changes Color reuses them,
// and the shapes are tessellated again only when they, or the object's scale or rotation on screen,
// change.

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

private:
    void Tessellate(const Affine2& toScreen) const;

    // The mesh in pixels around the object's origin on screen, in the shapes' own colours, and what
    // it was made from.
    mutable DrawList _mesh;
    mutable std::vector<Shape> _meshShapes;
    mutable Vector2 _meshAxisX;
    mutable Vector2 _meshAxisY;
    mutable bool _meshMade = false;
};

}  // namespace engine
