#pragma once

#include "game/data/Property.h"

namespace thornvale {

// A status effect active on a unit in battle; never saved.
class Effect {
public:
    thornvale::Property Property;
    float Duration = 0;  // seconds
    float EndTime = 0;   // game-clock seconds
};

}  // namespace thornvale
