/*
 * Holds balance numbers with built-in defaults and offers them by name to a visitor.
 */
#pragma once

namespace thornvale {

// The key constants of the balance.
class KeyBalanceParams {
public:
    int HealthBase = 400;
    int StaminaBase = 300;
    int StaminaRecovery = 40;
    int StaminaCharge = 35;  // stamina per second while charging
    float StaminaBlockingFactor = 1.5f;
    int SkillPriceBase = 500;
    float SkillPricePow = 1.7f;
    int CriticalChance = 5;
    int CriticalBonus = 50;

    // Passes each field by reference, so a visitor can read or overwrite it. A new field needs its
    // own line here, or visitors will not see it.
    template <class V>
    void Visit(V& v) {
        v("HealthBase", HealthBase);
        v("StaminaBase", StaminaBase);
        v("StaminaRecovery", StaminaRecovery);
        v("StaminaCharge", StaminaCharge);
        v("StaminaBlockingFactor", StaminaBlockingFactor);
        v("SkillPriceBase", SkillPriceBase);
        v("SkillPricePow", SkillPricePow);
        v("CriticalChance", CriticalChance);
        v("CriticalBonus", CriticalBonus);
    }
};

}  // namespace thornvale
