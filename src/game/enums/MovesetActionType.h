/*
 * Tells the two kinds of moveset action apart, attacking and blocking.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_MOVESET_ACTION_TYPE_MEMBERS(X) \
    X(Attack, 0)                                 \
    X(Block, 1)
THORNVALE_ENUM(MovesetActionType, THORNVALE_MOVESET_ACTION_TYPE_MEMBERS)

}  // namespace thornvale
