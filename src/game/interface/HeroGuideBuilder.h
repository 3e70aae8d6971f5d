#pragma once
// Builds the hero's guide: a framed page with the title, the picture on the left, the text on the
// right, and the previous and next buttons around the page number; the close button goes back to
// the screen the guide returns to.

#include "game/interface/HeroGuide.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class HeroGuideBuilder {
public:
    static HeroGuide& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
