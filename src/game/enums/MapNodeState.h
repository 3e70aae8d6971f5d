/*
 * Gives a map node's state; 0 is Completed, so set new states explicitly.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_MAP_NODE_STATE_MEMBERS(X) \
    X(Completed, 0)                         \
    X(Ready, 1)                             \
    X(Locked, 2)
THORNVALE_ENUM(MapNodeState, THORNVALE_MAP_NODE_STATE_MEMBERS)

}  // namespace thornvale
