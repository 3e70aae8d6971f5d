/*
 * Declares TweenDirection through one member list; None comes last as 4, so a zero-initialised
 * direction reads as Left.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_TWEEN_DIRECTION_MEMBERS(X) \
    X(Left, 0)                               \
    X(Right, 1)                              \
    X(Up, 2)                                 \
    X(Down, 3)                               \
    X(None, 4)
THORNVALE_ENUM(TweenDirection, THORNVALE_TWEEN_DIRECTION_MEMBERS)

}  // namespace thornvale
