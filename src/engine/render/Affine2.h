#pragma once
// A 2D affine map (p -> Origin + AxisX * p.x + AxisY * p.y): how a renderer's local units land in
// window pixels, worked out once per renderer instead of once per point.

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Affine2 {
    Vector2 Origin;
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};

    constexpr Vector2 Apply(Vector2 p) const { return Origin + AxisX * p.x + AxisY * p.y; }
    // Pixels per local unit along an average direction: what line widths and curve detail scale by.
    float LengthScale() const { return std::sqrt(std::abs(AxisX.x * AxisY.y - AxisX.y * AxisY.x)); }
};

}  // namespace engine
