#pragma once
// The colour the item views give each element, as six upper-case hexadecimal digits. The table is
// an asset ("ElementColors.json"); an element without a colour is drawn white, with a warning.

#include <string>

#include "game/enums/ElementId.h"

namespace thornvale {

class ElementColors {
public:
    static std::string Hex(ElementId element);
};

}  // namespace thornvale
