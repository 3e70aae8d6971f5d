#pragma once
// Builds the settings screen: a modal panel with a column of rows (a label on the left, its control
// on the right: music, sound, graphics quality, language), the apply button under them and the
// close button in the corner.

#include "game/interface/ScreenFrame.h"
#include "game/interface/SettingsScreen.h"

namespace thornvale {

class SettingsScreenBuilder {
public:
    static SettingsScreen& Build(const ScreenFrame& frame);
};

}  // namespace thornvale
