/*
 * Shifts or scales a damage range and formats it in its element's colour.
 */
#include "game/data/Damage.h"

#include "game/common/Numbers.h"
#include "game/data/ElementColors.h"

namespace thornvale {

void Damage::Add(int value) {
    Min += value;
    Max += value;
}

// Rounds once, so both ends move by the same whole amount.
void Damage::Add(float value) { Add(Round(value)); }

void Damage::Inc(int percent) {
    Min = IncreaseByPercent(Min, percent);
    Max = IncreaseByPercent(Max, percent);
}

std::string Damage::ToString() const {
    // Equal ends print as one number: 8 and 8 give "8".
    auto amount = Min == Max ? std::to_string(Min) : std::to_string(Min) + "-" + std::to_string(Max);
    return "<color=#" + ElementColors::Hex(Element) + ">" + amount + "</color>";
}

}  // namespace thornvale
