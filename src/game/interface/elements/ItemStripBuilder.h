#pragma once
// Builds the battle's item strip in the top-left corner of the battle's controls, with the bag that
// eats what is tapped there and shows the strip again after each meal.

#include "engine/core/Transform.h"
#include "game/interface/elements/ItemStrip.h"

namespace thornvale {

class ItemStripBuilder {
public:
    static constexpr float Margin = 40;

    static ItemStrip& Build(engine::Transform& canvas);
};

}  // namespace thornvale
