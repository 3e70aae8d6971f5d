#pragma once
// Builds the hero selection: the eight preset slots in a row (Slot0 ... Slot7; the locked ones
// veiled), the biography of the selected one under them, the play button and the way back to the
// title menu.

#include "game/interface/HeroSelect.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class HeroSelectBuilder {
public:
    static constexpr int Slots = 8;

    static HeroSelect& Build(const ScreenFrame& frame, BaseInterface& returnTo);
};

}  // namespace thornvale
