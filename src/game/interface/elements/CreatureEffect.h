#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace thornvale {

// One icon of an active effect in a creature's status block.
class CreatureEffect : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
};

}  // namespace thornvale
