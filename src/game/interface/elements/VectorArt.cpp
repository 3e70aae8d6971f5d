/*
 * Turns each shape into a list of screen points and adds its fill and outline to the draw list.
 * Curves are flattened first, then all points go through the same transform, and the shapes are
 * recorded in list order.
 */
#include "game/interface/elements/VectorArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shapes.h"
#include "engine/ui/UiNode.h"

namespace thornvale {
namespace {

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void VectorArt::Record(engine::DrawList& list, const engine::UiNode& node) {
    const engine::Color tint = DrawColor(node);
    if (tint.a <= 0 || Shapes.empty()) return;
    const engine::Vector2 centre{node.Local.x + node.Local.width * 0.5f, node.Local.y + node.Local.height * 0.5f};
    // Point positions are scaled by the transform, but outline widths and segment counts are plain
    // lengths and need this factor.
    const float scale = node.ToScreen.LengthScale();
    // Kept between calls to reuse its memory, so it must be emptied for every shape.
    thread_local std::vector<engine::Vector2> points;
    for (const auto& shape : Shapes) {
        points.clear();
        switch (shape.Kind) {
            case engine::ShapeKind::Ellipse: {
                const engine::Vector2 radii = shape.Size * 0.5f;
                // The longer radius on screen sets the segment count, so an enlarged ellipse stays
                // smooth.
                engine::Shapes::AppendEllipse(
                    points, shape.Center, radii,
                    engine::Shapes::SegmentsFor(std::max(std::abs(radii.x), std::abs(radii.y)) * scale));
                break;
            }
            case engine::ShapeKind::RoundedRect:
                // A corner is a quarter circle and gets a quarter of the segments: 32 for a full
                // circle gives 8, and never fewer than 2.
                engine::Shapes::AppendRoundedRect(
                    points, shape.Center, shape.Size, shape.CornerRadius,
                    std::max(2, engine::Shapes::SegmentsFor(shape.CornerRadius * scale) / 4));
                break;
            case engine::ShapeKind::Polygon:
            case engine::ShapeKind::Path: points = shape.Points; break;
        }
        for (auto& point : points) point = node.ToScreen.Apply(centre + point);
        // An open path is only stroked; its fill colour, if it has one, is ignored.
        const bool closed = shape.Kind != engine::ShapeKind::Path || shape.Closed;
        if (shape.Fill && closed) engine::Shapes::Fill(list, points, Multiply(*shape.Fill, tint));
        if (shape.Outline && shape.OutlineWidth > 0)
            engine::Shapes::Stroke(list, points, closed, shape.OutlineWidth * scale, Multiply(*shape.Outline, tint));
    }
}

}  // namespace thornvale
