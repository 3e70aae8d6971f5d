#pragma once
// Builds the level-reward screen: a modal panel with the victory or defeat title, the experience
// gained, the row of the location's reward, the row of the items picked up (each cell names its item
// when tapped) and the continue button.

#include "game/interface/LevelReward.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class LevelRewardBuilder {
public:
    static LevelReward& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
