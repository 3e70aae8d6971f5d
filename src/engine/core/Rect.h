#pragma once
// An axis-aligned rectangle: x and y are its lower-left corner.

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The lower and left edges belong to the rectangle, the upper and right ones do not, so two
    // rectangles that share an edge never both contain a point on it.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
