/*
 * Identifies the skills; SkillEffects.cpp ties many of them to a change in the battle figures.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

// Similar names are separate skills: ConstitutionUp adds a flat amount to HealthMax, while
// Constitution scales it by percent. Evasion breaks that pattern, adding to EvasionStamina where
// EvasionUp subtracts. A new skill meant to change the statistics also needs an entry in the
// effect table, or SkillEffectOf returns null for it.
#define THORNVALE_SKILL_ID_MEMBERS(X) \
    X(ConstitutionUp, 0)              \
    X(StaminaUp, 1)                   \
    X(StaminaRecoveryUp, 2)           \
    X(SpeedUp, 3)                     \
    X(BlockingUp, 4)                  \
    X(HeavyLoadUp, 5)                 \
    X(EvasionUp, 6)                   \
    X(FocusUp, 7)                     \
    X(CriticalUp, 8)                  \
    X(Constitution, 9)                \
    X(Stamina, 10)                    \
    X(StaminaRecovery, 11)            \
    X(Speed, 12)                      \
    X(HeavyLoad, 13)                  \
    X(Blocking, 14)                   \
    X(Evasion, 15)                    \
    X(Wisdom, 16)                     \
    X(SwordMastery, 17)               \
    X(AxeMastery, 18)                 \
    X(BluntMastery, 19)               \
    X(WandMastery, 20)                \
    X(DaggerMastery, 21)              \
    X(BowMastery, 22)                 \
    X(HeavyArmorMastery, 23)          \
    X(LightArmorMastery, 24)          \
    X(Fencing, 25)                    \
    X(Gluttony, 26)                   \
    X(PowerSlash1H, 27)               \
    X(MortalBlow, 28)                 \
    X(ChargedSlash, 29)               \
    X(ChargedShot, 30)                \
    X(Parry, 31)                      \
    X(TripleStab, 32)
THORNVALE_ENUM(SkillId, THORNVALE_SKILL_ID_MEMBERS)

}  // namespace thornvale
