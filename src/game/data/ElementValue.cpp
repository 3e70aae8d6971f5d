/*
 * Adjusts one element's value by a rounded amount or a percentage and formats it in the element's
 * colour.
 */
#include "game/data/ElementValue.h"

#include "game/common/Numbers.h"
#include "game/data/ElementColors.h"

namespace thornvale {

void ElementValue::Add(float value) { Value += Round(value); }

void ElementValue::Inc(int percent) { Value = IncreaseByPercent(Value, percent); }

std::string ElementValue::ToString() const {
    return "<color=#" + ElementColors::Hex(Element) + ">" + std::to_string(Value) + "</color>";
}

}  // namespace thornvale
