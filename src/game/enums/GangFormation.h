/*
 * Names the two gang formations, 2x1 and 3x2.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_GANG_FORMATION_MEMBERS(X) \
    X(Formation2x1, 0)                      \
    X(Formation3x2, 1)
THORNVALE_ENUM(GangFormation, THORNVALE_GANG_FORMATION_MEMBERS)

}  // namespace thornvale
