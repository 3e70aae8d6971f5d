#pragma once
// Builds the battle's pause button in the top-right corner and the pause screen it opens: a modal
// panel with a column of resume and leave.

#include "game/interface/PauseMenu.h"
#include "game/interface/ScreenFrame.h"

namespace thornvale {

class PauseMenuBuilder {
public:
    static PauseMenu& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
