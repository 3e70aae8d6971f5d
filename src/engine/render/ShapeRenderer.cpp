/*
 * Tessellates vector shapes into a cached mesh and copies that mesh into the draw list, moved and
 * tinted. Record compares the shapes and the screen axes with those the mesh was made from, and
 * calls Tessellate only when one differs.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/render/Shapes.h"

namespace engine {

void ShapeRenderer::Tessellate(const Affine2& toScreen) const {
    _mesh.Clear();
    const float scale = toScreen.LengthScale();
    thread_local std::vector<Vector2> points;
    for (const auto& shape : Shapes) {
        points.clear();
        switch (shape.Kind) {
            case ShapeKind::Ellipse: {
                const Vector2 radii = shape.Size * 0.5f;
                engine::Shapes::AppendEllipse(
                    points, shape.Center, radii,
                    engine::Shapes::SegmentsFor(std::max(std::abs(radii.x), std::abs(radii.y)) * scale));
                break;
            }
            case ShapeKind::RoundedRect:
                engine::Shapes::AppendRoundedRect(
                    points, shape.Center, shape.Size, shape.CornerRadius,
                    std::max(2, engine::Shapes::SegmentsFor(shape.CornerRadius * scale) / 4));
                break;
            case ShapeKind::Polygon:
            case ShapeKind::Path: points = shape.Points; break;
        }
        for (auto& point : points) point = toScreen.Apply(point);
        const bool closed = shape.Kind != ShapeKind::Path || shape.Closed;
        if (shape.Fill && closed) engine::Shapes::Fill(_mesh, points, *shape.Fill);
        if (shape.Outline && shape.OutlineWidth > 0)
            engine::Shapes::Stroke(_mesh, points, closed, shape.OutlineWidth * scale, *shape.Outline);
    }
    // These copies are the cache key; anything else that comes to affect the mesh must be stored
    // here and compared in Record.
    _meshShapes = Shapes;
    _meshAxisX = toScreen.AxisX;
    _meshAxisY = toScreen.AxisY;
    _meshMade = true;
}

void ShapeRenderer::Record(DrawList& list, const Camera& camera) const {
    if (Shapes.empty() || Color.a <= 0) return;
    const Affine2 toScreen = LocalToScreen(camera);
    if (toScreen.LengthScale() <= 0) return;
    if (!_meshMade || _meshAxisX != toScreen.AxisX || _meshAxisY != toScreen.AxisY || _meshShapes != Shapes)
        Tessellate({{0, 0}, toScreen.AxisX, toScreen.AxisY});
    if (_mesh.Batches().empty()) return;
    // Shapes draw in flat colour only, so the mesh is one batch.
    const DrawBatch& mesh = _mesh.Batches().front();
    auto& batch = list.Batch(0);
    // Taken before appending, because the batch may already hold vertices: with 40 there, mesh
    // index 2 becomes 42.
    const int first = static_cast<int>(batch.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) {
        const engine::Color& c = vertex.Tint;
        batch.Vertices.push_back(
            {vertex.Position + toScreen.Origin, {c.r * Color.r, c.g * Color.g, c.b * Color.b, c.a * Color.a}, {}});
    }
    for (int index : mesh.Indices) batch.Indices.push_back(first + index);
}

}  // namespace engine
