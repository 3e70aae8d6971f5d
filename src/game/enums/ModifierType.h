/*
 * Lists the modifiers an item can carry, with None as 0.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Several names also occur in ElementId under other numbers: Fire is 10 here and 2 there, Poison 5
// here and 7 there. Converting between the two has to go by name, as a cast would pick the wrong
// element.
#define THORNVALE_MODIFIER_TYPE_MEMBERS(X) \
    X(None, 0)                             \
    X(Reinforced, 1)                       \
    X(Refined, 2)                          \
    X(Sharpness, 3)                        \
    X(Lightweight, 4)                      \
    X(Poison, 5)                           \
    X(Bleeding, 6)                         \
    X(Spread, 7)                           \
    X(Onslaught, 8)                        \
    X(Shieldbreaker, 9)                    \
    X(Fire, 10)                            \
    X(Ice, 11)                             \
    X(Lightning, 12)                       \
    X(Light, 13)                           \
    X(Darkness, 14)                        \
    X(Vampiric, 15)
THORNVALE_ENUM(ModifierType, THORNVALE_MODIFIER_TYPE_MEMBERS)

}  // namespace thornvale
