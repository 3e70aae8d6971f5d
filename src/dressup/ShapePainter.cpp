/*
 * Rasterises shapes on the CPU, straight into a bitmap's bytes. Paint turns each shape into an
 * outline in pixels, fills it, then draws its border as one quad per segment; both steps end in
 * FillPolygon, which tests pixel centres with Inside and mixes the hits in through Blend. FillRect
 * goes to Blend directly. Shapes are painted in list order, so later ones cover earlier ones.
 */
#include "dressup/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shapes.h"

namespace thornvale::dressup {
namespace {

using engine::Vector2;

void Blend(engine::Bitmap& picture, int x, int y, engine::Color color) {
    if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) return;
    auto* pixel = picture.At(x, y);
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const float under = pixel[3] / 255.0f;
    const float out = a + under * (1 - a);
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float mixed = out > 0 ? (channels[c] * a + pixel[c] / 255.0f * under * (1 - a)) / out : 0;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

// Even-odd test: counts the edges crossed by a ray to the right. Comparing both ends with the same
// > counts a shared corner once and skips horizontal edges, for which b.y - a.y would be a zero
// divisor.
bool Inside(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void FillPolygon(engine::Bitmap& picture, const std::vector<Vector2>& polygon, engine::Color color) {
    if (polygon.size() < 3) return;
    float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (auto p : polygon) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (int y = std::max(0, int(std::floor(minY))); y <= std::min(picture.Height - 1, int(std::ceil(maxY))); ++y)
        for (int x = std::max(0, int(std::floor(minX))); x <= std::min(picture.Width - 1, int(std::ceil(maxX))); ++x)
            if (Inside(polygon, {x + 0.5f, y + 0.5f})) Blend(picture, x, y, color);
}

}  // namespace

void ShapePainter::FillRect(engine::Bitmap& picture, int x, int y, int width, int height, engine::Color color) {
    // Only the overlap with the bitmap is visited: x = -2 with width 5 paints columns 0 to 2.
    for (int row = std::max(0, y); row < std::min(picture.Height, y + height); ++row)
        for (int column = std::max(0, x); column < std::min(picture.Width, x + width); ++column)
            Blend(picture, column, row, color);
}

void ShapePainter::Paint(engine::Bitmap& picture, const std::vector<engine::Shape>& shapes, Vector2 origin,
                         float pixelsPerUnit) {
    auto toPixels = [&](Vector2 p) { return Vector2{origin.x + p.x * pixelsPerUnit, origin.y - p.y * pixelsPerUnit}; };
    for (const auto& shape : shapes) {
        std::vector<Vector2> outline;
        const Vector2 centre = toPixels(shape.Center);
        const Vector2 size = shape.Size * pixelsPerUnit;
        switch (shape.Kind) {
            case engine::ShapeKind::Ellipse: engine::Shapes::AppendEllipse(outline, centre, size * 0.5f, 48); break;
            case engine::ShapeKind::RoundedRect:
                engine::Shapes::AppendRoundedRect(outline, centre, size, shape.CornerRadius * pixelsPerUnit, 6);
                break;
            case engine::ShapeKind::Polygon:
            case engine::ShapeKind::Path:
                for (auto p : shape.Points) outline.push_back(toPixels(p));
                break;
        }
        if (shape.Fill && shape.Kind != engine::ShapeKind::Path) FillPolygon(picture, outline, *shape.Fill);
        if (shape.Outline && shape.OutlineWidth > 0) {
            // Each segment of the line as a thin quad.
            const float half = shape.OutlineWidth * pixelsPerUnit * 0.5f;
            const std::size_t count = outline.size();
            // An open path of 4 points has 3 segments; a closed outline of 4 has 4, the last one
            // wrapping to point 0. With no points count - 1 wraps round, so the loop also asks for
            // count > 1.
            const std::size_t segments = shape.Kind == engine::ShapeKind::Path && !shape.Closed ? count - 1 : count;
            for (std::size_t i = 0; count > 1 && i < segments; ++i) {
                const Vector2 a = outline[i], b = outline[(i + 1) % count];
                const Vector2 along = b - a;
                const float length = along.Magnitude();
                if (length <= 0) continue;
                // Perpendicular to the segment and half the line's width long: from (0, 0) to (10,
                // 0) with half = 2 it is (0, 2).
                const Vector2 side{-along.y / length * half, along.x / length * half};
                FillPolygon(picture, {a + side, b + side, b - side, a - side}, *shape.Outline);
            }
        }
    }
}

}  // namespace thornvale::dressup
