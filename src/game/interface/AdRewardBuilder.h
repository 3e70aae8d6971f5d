#pragma once
// Builds the battle's ad button and the ad-reward screen it opens. The button stands in the top-right
// corner, left of the pause button: the ready look (a gold "AD" with a badge when an ad is ready) or
// the cool-down look (the time left on a plum face). The screen is a modal panel with the three
// rewards (Gold, Exp, Gemstone) as choices and the watch button (ConfirmButton).

#include "game/interface/AdReward.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class AdRewardBuilder {
public:
    // Call before the screens that should cover the button (the pause screen).
    static AdReward& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
