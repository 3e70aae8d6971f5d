#pragma once

#include <vector>

#include "game/battle/UnitAction.h"

namespace thornvale {

// One step of blows: the main blow and the extra strikes that land with it (the further arrows of a
// charged shot).
class UnitStep : public UnitAction {
public:
    std::vector<UnitAction> Nested;
};

}  // namespace thornvale
