#pragma once
// What a battle is handed across the scene load: the location to fight, set by the map's play.

#include "game/data/Location.h"

namespace thornvale {

class Battle {
public:
    static inline LocationPtr Location;
};

}  // namespace thornvale
