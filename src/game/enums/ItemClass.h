/*
 * Sorts items into finer classes, with weapons, armour weights, jewellery and consumables in one
 * list.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// The skill effects test a worn item against these members: weapon classes for the masteries and
// Fencing, Light and Heavy for armour. Lance matches none of them.
#define THORNVALE_ITEM_CLASS_MEMBERS(X) \
    X(Unknown, 0)                       \
    X(Dagger, 1)                        \
    X(Sword, 2)                         \
    X(Axe, 3)                           \
    X(Blunt, 4)                         \
    X(Lance, 5)                         \
    X(Wand, 6)                          \
    X(Bow, 7)                           \
    X(Light, 8)                         \
    X(Heavy, 9)                         \
    X(Ring, 10)                         \
    X(Necklace, 11)                     \
    X(Food, 12)                         \
    X(Potion, 13)                       \
    X(Scroll, 14)                       \
    X(Bomb, 15)                         \
    X(Booster, 16)
THORNVALE_ENUM(ItemClass, THORNVALE_ITEM_CLASS_MEMBERS)

}  // namespace thornvale
