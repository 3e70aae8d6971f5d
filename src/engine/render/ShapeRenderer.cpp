#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/render/Shapes.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ShapeRenderer::Record(DrawList& list, const Camera& camera) const {
    if (Shapes.empty() || Color.a <= 0) return;
    const Affine2 toScreen = LocalToScreen(camera);
    const float scale = toScreen.LengthScale();
    if (scale <= 0) return;
    thread_local std::vector<Vector2> points;
    for (const auto& shape : Shapes) {
        points.clear();
        switch (shape.Kind) {
            case ShapeKind::Ellipse: {
                const Vector2 radii = shape.Size * 0.5f;
                engine::Shapes::AppendEllipse(points, shape.Center, radii,
                                      engine::Shapes::SegmentsFor(std::max(std::abs(radii.x), std::abs(radii.y)) * scale));
                break;
            }
            case ShapeKind::RoundedRect:
                engine::Shapes::AppendRoundedRect(points, shape.Center, shape.Size, shape.CornerRadius,
                                          std::max(2, engine::Shapes::SegmentsFor(shape.CornerRadius * scale) / 4));
                break;
            case ShapeKind::Polygon:
            case ShapeKind::Path:
                points = shape.Points;
                break;
        }
        for (auto& point : points) point = toScreen.Apply(point);
        const bool closed = shape.Kind != ShapeKind::Path || shape.Closed;
        if (shape.Fill && closed) engine::Shapes::Fill(list, points, Multiply(*shape.Fill, Color));
        if (shape.Outline && shape.OutlineWidth > 0)
            engine::Shapes::Stroke(list, points, closed, shape.OutlineWidth * scale, Multiply(*shape.Outline, Color));
    }
}

}  // namespace engine
