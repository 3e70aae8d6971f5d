#pragma once
// Builds the quests screen: a framed board with the list of quests on the left (scrolling, a tick
// on the done ones) and the selected quest on the right: its giver's portrait beside the title and
// the giver's name, the description, the reward's tiles and the button that takes it. The close
// button goes back to the map.

#include "game/interface/Quests.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class QuestsBuilder {
public:
    static Quests& Build(const ScreenFrame& frame, BaseInterface& returnTo);
};

}  // namespace thornvale
