/*
 * Marks items with a special rule; a value-initialised tag is Undefined.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_ITEM_TAG_MEMBERS(X) \
    X(Undefined, 0)                   \
    X(NotForSale, 1)                  \
    X(TwoHanded, 2)
THORNVALE_ENUM(ItemTag, THORNVALE_ITEM_TAG_MEMBERS)

}  // namespace thornvale
