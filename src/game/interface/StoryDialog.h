#pragma once
// The story conversation scene's hand-over: whoever loads "StoryDialog" sets the dialog to play
// first. The conversation itself is played by the scene's screen.

#include "game/data/DialogContent.h"

namespace thornvale {

class StoryDialog {
public:
    static inline DialogContentPtr Dialog;
};

}  // namespace thornvale
