/*
 * Lists the elements of damage and resistance.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Property texts such as "8-12/Fire" use these names, so renaming a member breaks texts that use
// it. Physic applies when "12" names none.
#define THORNVALE_ELEMENT_ID_MEMBERS(X) \
    X(Physic, 0)                        \
    X(Magic, 1)                         \
    X(Fire, 2)                          \
    X(Ice, 3)                           \
    X(Lightning, 4)                     \
    X(Light, 5)                         \
    X(Darkness, 6)                      \
    X(Poison, 7)                        \
    X(Bleeding, 8)                      \
    X(Vampiric, 9)
THORNVALE_ENUM(ElementId, THORNVALE_ELEMENT_ID_MEMBERS)

}  // namespace thornvale
