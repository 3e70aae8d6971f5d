#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// The list macro's parameter is not X here, since X is a member name.
#define THORNVALE_AXIS_MEMBERS(M) \
    M(X, 0)                       \
    M(Y, 1)                       \
    M(Z, 2)
THORNVALE_ENUM(Axis, THORNVALE_AXIS_MEMBERS)

}  // namespace thornvale
