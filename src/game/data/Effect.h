#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/Property.h"

namespace thornvale {

// A status effect active on a unit in battle; never saved.
class Effect {
public:
    thornvale::Property Property;
    float Duration = 0;                           // seconds
    float EndTime = 0;                            // game-clock seconds
    engine::Handle<engine::GameObject> Instance;  // the icon in the unit's status bar
};

}  // namespace thornvale
