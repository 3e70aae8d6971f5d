#pragma once
// Builds the inventory screen: a top bar with Back and the view switch, the hero's statistics on
// the left, and on the right the items or the skill tree (the skills in a scrolling grid over the
// selected skill's info panel).

#include "game/interface/BaseInterface.h"
#include "game/interface/Inventory.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class InventoryBuilder {
public:
    static Inventory& Build(const ScreenFrame& frame, BaseInterface& returnTo);
};

}  // namespace thornvale
