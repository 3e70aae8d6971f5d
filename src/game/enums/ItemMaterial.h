/*
 * Lists what an item is made of, from wood and metal to soup.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Unknown is 0, so a value-initialised material is Unknown and not a real one.
#define THORNVALE_ITEM_MATERIAL_MEMBERS(X) \
    X(Unknown, 0)                          \
    X(Wood, 1)                             \
    X(Leather, 2)                          \
    X(Metal, 3)                            \
    X(Fruit, 4)                            \
    X(Meat, 5)                             \
    X(Liquid, 6)                           \
    X(Soup, 7)                             \
    X(Gold, 8)
THORNVALE_ENUM(ItemMaterial, THORNVALE_ITEM_MATERIAL_MEMBERS)

}  // namespace thornvale
