#pragma once

#include "game/enums/SkillId.h"

namespace thornvale {

// The skill tree's info panel.
class SkillInfo {
public:
    // The experience price of reaching stored level index `level` of a skill:
    // (level + 1) ^ SkillPricePow × SkillPriceBase × PriceFactor / 100, in single precision.
    static int GetExpPrice(SkillId id, int level);
};

}  // namespace thornvale
