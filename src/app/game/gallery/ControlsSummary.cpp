/*
 * Writes the tap count, weapon and volume fields into one rich-text line at start and again
 * whenever Refresh is called.
 */
#include "app/game/gallery/ControlsSummary.h"

#include <string>

namespace thornvale::gallery {

void ControlsSummary::Refresh() {
    if (auto* text = Text.Get())
        text->SetText("Taps <color=#F0C45A>" + std::to_string(Taps) + "</color> · Weapon <color=#F0C45A>" + Weapon +
                      "</color> · Volume <color=#F0C45A>" + std::to_string(Volume) + "</color>");
}

}  // namespace thornvale::gallery
