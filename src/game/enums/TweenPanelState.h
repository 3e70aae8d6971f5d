/*
 * Declares TweenPanelState through one member list; Unknown is 0, so a zero-initialised state
 * reads as Unknown, not Hidden.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_TWEEN_PANEL_STATE_MEMBERS(X) \
    X(Unknown, 0)                              \
    X(Hidden, 1)                               \
    X(Hiding, 2)                               \
    X(Opened, 3)                               \
    X(Opening, 4)
THORNVALE_ENUM(TweenPanelState, THORNVALE_TWEEN_PANEL_STATE_MEMBERS)

}  // namespace thornvale
