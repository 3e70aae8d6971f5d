/*
 * Builds the rounded outline once in the element's local units, maps its points to the screen,
 * then gives the same points to the fill and the stroke, so both follow one edge.
 */
#include "game/interface/elements/RoundedBox.h"

#include <algorithm>
#include <vector>

#include "engine/render/Shapes.h"
#include "engine/ui/UiNode.h"

namespace thornvale {

void RoundedBox::Record(engine::DrawList& list, const engine::UiNode& node) {
    const engine::Color fill = DrawColor(node);
    if (node.Local.width <= 0 || node.Local.height <= 0) return;
    const engine::Vector2 size{node.Local.width, node.Local.height};
    const engine::Vector2 centre{node.Local.x + size.x * 0.5f, node.Local.y + size.y * 0.5f};
    // A 100 by 40 box with the default radius of 24 gets min(24, 20) = 20.
    const float radius = std::min(CornerRadius, std::min(size.x, size.y) * 0.5f);
    const float scale = node.ToScreen.LengthScale();
    const int segments = std::max(2, engine::Shapes::SegmentsFor(radius * scale) / 4);

    std::vector<engine::Vector2> outline;
    engine::Shapes::AppendRoundedRect(outline, centre, size, radius, segments);
    for (auto& point : outline) point = node.ToScreen.Apply(point);
    if (fill.a > 0) engine::Shapes::Fill(list, outline, fill);
    if (Outline && OutlineWidth > 0) {
        // The state tint and the node's alpha are multiplied in here, so the edge fades with its
        // element.
        const engine::Color edge{Outline->r * StateTint.r, Outline->g * StateTint.g, Outline->b * StateTint.b,
                                 Outline->a * StateTint.a * node.Alpha};
        engine::Shapes::Stroke(list, outline, true, OutlineWidth * scale, edge);
    }
}

}  // namespace thornvale
