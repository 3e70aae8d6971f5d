#pragma once
// Builds the trader screen: Back and the filters (item kind and grade) along the top, the hero's
// short statistics and the dressed preview on the left, the trader's stock and the player's items
// side by side, and the selected item with its price and the buy or sell button along the bottom.

#include "game/interface/BaseInterface.h"
#include "game/interface/ScreenFrame.h"
#include "game/interface/Trader.h"

namespace thornvale {

class TraderBuilder {
public:
    static Trader& Build(const ScreenFrame& frame, BaseInterface& returnTo);
};

}  // namespace thornvale
