#pragma once
// Builds the title menu: the game's name and tagline over a column of play, settings and quit, and
// the version in the bottom-right corner.

#include "game/interface/Menu.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class MenuBuilder {
public:
    static Menu& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
