#pragma once
// One vector shape of a ShapeRenderer, in the renderer's local world units: an ellipse or a rounded
// rectangle around Center with Size (the full width and height), or a polygon or path through Points.
// Each may be filled, outlined, or both (the outline is drawn over the fill, centred on the edge).

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ShapeKind { Ellipse, RoundedRect, Polygon, Path };

struct Shape {
    ShapeKind Kind = ShapeKind::Polygon;
    Vector2 Center;
    Vector2 Size;
    float CornerRadius = 0;
    std::vector<Vector2> Points;
    // A path joins its last point to its first only when closed (and is only filled then); the
    // other kinds are always closed.
    bool Closed = false;
    std::optional<engine::Color> Fill;
    std::optional<engine::Color> Outline;
    // World units, scaled with the object.
    float OutlineWidth = 0;

    static Shape Circle(Vector2 center, float radius, engine::Color fill) {
        return Ellipse(center, {2 * radius, 2 * radius}, fill);
    }
    static Shape Ellipse(Vector2 center, Vector2 size, engine::Color fill) {
        return {ShapeKind::Ellipse, center, size, 0, {}, true, fill, {}, 0};
    }
    static Shape RoundedRect(Vector2 center, Vector2 size, float cornerRadius, engine::Color fill) {
        return {ShapeKind::RoundedRect, center, size, cornerRadius, {}, true, fill, {}, 0};
    }
    static Shape Polygon(std::vector<Vector2> points, engine::Color fill) {
        return {ShapeKind::Polygon, {}, {}, 0, std::move(points), true, fill, {}, 0};
    }
    // An open line through the points.
    static Shape Path(std::vector<Vector2> points, engine::Color color, float width) {
        return {ShapeKind::Path, {}, {}, 0, std::move(points), false, {}, color, width};
    }

    bool operator==(const Shape&) const = default;

    Shape& WithOutline(engine::Color color, float width) {
        Outline = color;
        OutlineWidth = width;
        return *this;
    }
    Shape& WithoutFill() {
        Fill.reset();
        return *this;
    }
};

}  // namespace engine
