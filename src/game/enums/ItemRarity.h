/*
 * Grades items by rarity, in rising numbers.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Numbering starts at -2, so a value cannot directly index an array; 0 is Common.
#define THORNVALE_ITEM_RARITY_MEMBERS(X) \
    X(Legacy, -2)                        \
    X(Basic, -1)                         \
    X(Common, 0)                         \
    X(Rare, 1)                           \
    X(Epic, 2)                           \
    X(Legendary, 3)
THORNVALE_ENUM(ItemRarity, THORNVALE_ITEM_RARITY_MEMBERS)

}  // namespace thornvale
