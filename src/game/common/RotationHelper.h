#pragma once

#include "engine/core/Vector2.h"

namespace thornvale {

class RotationHelper {
public:
    // The rotation in degrees about the screen axis that turns an up-pointing sprite toward the
    // direction: (1, 0) gives -90, (-1, 0) 90, (0, -1) -180, the zero vector 0.
    static float Angle(engine::Vector2 direction);
};

}  // namespace thornvale
