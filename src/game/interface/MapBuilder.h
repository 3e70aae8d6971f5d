#pragma once
// Builds the map: the painted forest that scrolls sideways with a marker per location, Back to the
// title menu, the row of ways to the trader, quests, inventory, skill tree and guide (with their
// notice badges), the play button, and the developer controls.

#include "game/interface/BaseInterface.h"
#include "game/interface/Map.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class MapBuilder {
public:
    static Map& Build(const ScreenFrame& frame, BaseInterface& returnTo);
};

}  // namespace thornvale
