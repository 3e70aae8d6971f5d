/*
 * Sorts items into broad kinds, such as currency, supplies, weapons and armour.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Numbered separately from ItemClass: Weapon is 6 here, while 6 there is Wand.
#define THORNVALE_ITEM_TYPE_MEMBERS(X) \
    X(Undefined, 0)                    \
    X(Currency, 1)                     \
    X(Loot, 2)                         \
    X(Material, 3)                     \
    X(Supply, 4)                       \
    X(Receipt, 5)                      \
    X(Weapon, 6)                       \
    X(Armor, 7)                        \
    X(Helmet, 8)                       \
    X(Shield, 9)                       \
    X(Jewelry, 10)
THORNVALE_ENUM(ItemType, THORNVALE_ITEM_TYPE_MEMBERS)

}  // namespace thornvale
