#pragma once
// The painted forest the map's markers stand on: a meadow under dark woods, a river, and the trail
// that joins the main line's stops, with trees scattered everywhere but on the stops. Drawn as
// vector shapes over its element, which is as wide as the map scrolls; points are reference pixels
// from the element's left edge and heights are 0..1 of it.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

namespace thornvale {

class MapArt : public engine::Graphic {
public:
    // The trail's stops, in order; trees keep clear of them and of Clearings.
    std::vector<engine::Vector2> Trail;
    std::vector<engine::Vector2> Clearings;

    void Record(engine::DrawList& list, const engine::UiNode& node) override;
};

}  // namespace thornvale
