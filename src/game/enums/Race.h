/*
 * Lists the creature races, with Human as the zero value.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_RACE_MEMBERS(X) \
    X(Human, 0)                   \
    X(Goblin, 1)                  \
    X(Boar, 2)
THORNVALE_ENUM(Race, THORNVALE_RACE_MEMBERS)

}  // namespace thornvale
