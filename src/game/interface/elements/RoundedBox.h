#pragma once
// A flat-coloured rectangle with rounded corners over its element, optionally outlined (a clear fill leaves the outline alone): the face of
// the game's buttons, panels and slider parts. Radius and outline width are reference pixels.

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"

namespace thornvale {

class RoundedBox : public engine::Graphic {
public:
    // Clamped to half the shorter side: a square box with a large radius is a circle.
    float CornerRadius = 24;
    std::optional<engine::Color> Outline;
    float OutlineWidth = 0;

    void Record(engine::DrawList& list, const engine::UiNode& node) override;
};

}  // namespace thornvale
