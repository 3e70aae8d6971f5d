/*
 * Paints the map from back to front: dark ground, meadow bands, river, trail, then trees. Shapes
 * are given with x in pixels and y as a share of the height, and turned into screen points just
 * before drawing. The trees are scattered afresh on each Record from a fixed seed, and those too
 * near a stop or clearing are dropped.
 */
#include "game/interface/elements/MapArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Shapes.h"
#include "engine/ui/UiNode.h"
#include "game/common/Scatter.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr float ClearRadius = 150;

}  // namespace

void MapArt::Record(engine::DrawList& list, const engine::UiNode& node) {
    const auto& r = node.Local;
    // An empty element draws nothing, which also keeps the division by r.height below from meeting
    // zero.
    if (r.width <= 0 || r.height <= 0) return;
    // Only the alpha of the element's colour is used; it fades the whole painting.
    const float alpha = DrawColor(node).a;
    const float scale = node.ToScreen.LengthScale();
    // Element space: x from the left edge, y up from the bottom, in reference pixels.
    auto at = [&](Vector2 p) { return node.ToScreen.Apply({r.x + p.x, r.y + p.y * r.height}); };
    auto tint = [&](engine::Color c) { return engine::Color{c.r, c.g, c.b, c.a * alpha}; };
    // Takes points in element space and converts its own copy. Shapes::Stroke gets no such help:
    // its points must go through at first and its widths be multiplied by scale.
    auto fill = [&](std::vector<Vector2> points, engine::Color c) {
        for (auto& p : points) p = at(p);
        engine::Shapes::Fill(list, points, tint(c));
    };

    fill({{0, 0}, {r.width, 0}, {r.width, 1}, {0, 1}}, engine::Color::FromBytes(28, 52, 40));
    // The meadow in the middle band, lighter towards the trail.
    fill({{0, 0.18f}, {r.width, 0.2f}, {r.width, 0.82f}, {0, 0.8f}}, engine::Color::FromBytes(46, 84, 52));
    fill({{0, 0.3f}, {r.width, 0.32f}, {r.width, 0.7f}, {0, 0.68f}}, engine::Color::FromBytes(66, 108, 62));

    // The river winding along the bottom.
    std::vector<Vector2> river;
    // The extra 40 carries the line to the right edge or past it: at a width of 100 the points are
    // 0, 40, 80 and 120. The sine keeps y between 0.05 and 0.15 of the height.
    for (float x = 0; x <= r.width + 40; x += 40) river.push_back(at({x, 0.1f + 0.05f * std::sin(x / 260)}));
    engine::Shapes::Stroke(list, river, false, 46 * scale, tint(engine::Color::FromBytes(46, 96, 140)));
    engine::Shapes::Stroke(list, river, false, 18 * scale, tint(engine::Color::FromBytes(86, 150, 190)));

    // A line needs at least two stops. The narrower, lighter stroke leaves (34 - 20) / 2 = 7 of
    // the dark one showing on each side.
    if (Trail.size() > 1) {
        std::vector<Vector2> trail;
        for (const auto& stop : Trail) trail.push_back(at(stop));
        engine::Shapes::Stroke(list, trail, false, 34 * scale, tint(engine::Color::FromBytes(120, 96, 62)));
        engine::Shapes::Stroke(list, trail, false, 20 * scale, tint(engine::Color::FromBytes(196, 164, 110)));
    }

    Scatter scatter(20261223u);
    auto clear = [&](Vector2 p) {
        for (const auto* stops : {&Trail, &Clearings})
            for (const auto& stop : *stops) {
                // dy is brought to pixels so that the clear area is round. In a height of 1000, a
                // foot 90 across and 0.1 up is 90 * 90 + 100 * 100 = 18100, under 22500, and is
                // refused.
                const float dx = p.x - stop.x, dy = (p.y - stop.y) * r.height;
                if (dx * dx + dy * dy < ClearRadius * ClearRadius) return false;
            }
        return true;
    };
    struct Tree {
        Vector2 Foot;
        float Height, Shade;
    };
    std::vector<Tree> trees;
    for (int i = 0, count = static_cast<int>(r.width / 14); i < count; ++i) {
        // Braces are evaluated left to right, so the draws come as x, y, height and shade. A
        // refused tree has used its four draws too, so moving a stop does not shift the other
        // trees.
        Tree tree{
            {scatter.Next(0, r.width), scatter.Next(0.16f, 1.02f)}, scatter.Next(70, 130), scatter.Next(0.75f, 1.1f)};
        if (clear(tree.Foot)) trees.push_back(tree);
    }
    // The far ones first: those lower on the map stand in front.
    std::ranges::sort(trees, [](const Tree& a, const Tree& b) { return a.Foot.y > b.Foot.y; });
    for (const auto& [foot, height, shade] : trees) {
        // Height is in pixels, so it becomes a share of the element for y, while the half-width w
        // stays in pixels for x.
        const float h = height / r.height;
        const float w = height * 0.36f;
        fill({{foot.x - 5, foot.y},
              {foot.x + 5, foot.y},
              {foot.x + 5, foot.y + h * 0.25f},
              {foot.x - 5, foot.y + h * 0.25f}},
             engine::Color::FromBytes(70, 48, 36));
        const engine::Color leaves{0.09f * shade, 0.27f * shade, 0.18f * shade, 1};
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers start at 0.2, 0.44 and 0.68 of h and each rises 0.42, so they overlap and the
            // tip ends at 1.1 h. The lowest also covers the top of the trunk, which reaches 0.25.
            const float base = foot.y + h * (0.2f + 0.24f * static_cast<float>(tier));
            const float half = w * (1 - 0.24f * static_cast<float>(tier));
            fill({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base + h * 0.42f}},
                 engine::Color::Lerp(leaves, engine::Color::FromBytes(84, 132, 84), 0.12f * static_cast<float>(tier)));
        }
    }
}

}  // namespace thornvale
