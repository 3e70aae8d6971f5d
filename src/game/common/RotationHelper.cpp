#include "game/common/RotationHelper.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

float RotationHelper::Angle(engine::Vector2 direction) {
    float length = direction.Magnitude();
    if (length == 0) return 0;
    // acos gives 0 to 180 degrees without a side, so the sign comes from x; clamping keeps
    // rounding from producing NaN.
    float fromUp = std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * 57.29578f;
    return direction.x >= 0 ? -fromUp : fromUp;
}

}  // namespace thornvale
