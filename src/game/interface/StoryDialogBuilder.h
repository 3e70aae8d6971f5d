#pragma once
// Builds the "StoryDialog" scene's conversation: the two backgrounds, the hero on the left of the
// road with room for three more characters on the right, and the talk panel along the bottom (the
// speaker's portrait and name, the line, and Continue, or Not now and Rate at a rating question).

#include "game/interface/ScreenFrame.h"
#include "game/interface/StoryDialog.h"

namespace thornvale {

class StoryDialogBuilder {
public:
    // Under the frame's screens, so the message box stays above it.
    static StoryDialog& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
