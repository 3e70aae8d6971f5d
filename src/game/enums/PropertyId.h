/*
 * Lists what a Property can describe, from damage and resistance to crafting and shop chance.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// The names run alphabetically up to StaminaRestore, and the last two follow outside that order.
// Add new members at the end with the next number, since renumbering changes what an existing
// number means. Blocking is a new Property's default.
#define THORNVALE_PROPERTY_ID_MEMBERS(X) \
    X(Blocking, 0)                       \
    X(ChargeSpeed, 1)                    \
    X(ChargeTimings, 2)                  \
    X(Craft, 3)                          \
    X(CriticalBonus, 4)                  \
    X(CriticalChance, 5)                 \
    X(Damage, 6)                         \
    X(Duration, 7)                       \
    X(HealthMax, 8)                      \
    X(HealthRecovery, 9)                 \
    X(HealthRestore, 10)                 \
    X(Materials, 11)                     \
    X(Range, 12)                         \
    X(Resistance, 13)                    \
    X(ShopChance, 14)                    \
    X(SkillUp, 15)                       \
    X(Speed, 16)                         \
    X(StaminaMax, 17)                    \
    X(StaminaRecovery, 18)               \
    X(StaminaRestore, 19)                \
    X(StaminaRecoveryInBlock, 20)        \
    X(Fatigue, 21)
THORNVALE_ENUM(PropertyId, THORNVALE_PROPERTY_ID_MEMBERS)

}  // namespace thornvale
