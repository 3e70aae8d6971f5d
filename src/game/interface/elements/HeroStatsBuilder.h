#pragma once
// Builds a hero state panel inside a framed panel: the labels down the left, the values right-aligned
// beside them, line for line.

#include "engine/core/Transform.h"
#include "game/interface/elements/HeroState.h"

namespace thornvale {

class HeroStatsBuilder {
public:
    static HeroState& Build(engine::Transform& panel, bool shortMode = false);
};

}  // namespace thornvale
