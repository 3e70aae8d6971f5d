/*
 * Names the tags for a missed and a critical action.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_ACTION_TAG_MEMBERS(X) \
    X(Missed, 0)                        \
    X(Critical, 1)
THORNVALE_ENUM(ActionTag, THORNVALE_ACTION_TAG_MEMBERS)

}  // namespace thornvale
