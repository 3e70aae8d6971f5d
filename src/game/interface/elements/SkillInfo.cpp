#include "game/interface/elements/SkillInfo.h"

#include <cmath>
#include <stdexcept>

#include "game/GameParams.h"
#include "game/common/Numbers.h"

namespace thornvale {

int SkillInfo::GetExpPrice(SkillId id, int level) {
    const auto& params = *GameParams::Instance;
    auto skill = params.Skills.find(id);
    if (skill == params.Skills.end()) throw std::out_of_range("Skill params missed: " + engine::EnumName(id));
    const auto& k = params.KeyBalanceParams;
    // level + 1 in float: an integer sum would wrap at the largest level.
    float power = std::pow(static_cast<float>(level) + 1.0f, k.SkillPricePow);
    float price = power * static_cast<float>(k.SkillPriceBase) * static_cast<float>(skill->second.PriceFactor) / 100.0f;
    // A price no integer holds is refused rather than clamped: nothing could pay it.
    if (!(std::fabs(price) < 2147483648.0f))
        throw std::out_of_range("Skill price out of range: " + engine::EnumName(id) + " at level " + std::to_string(level) + ".");
    return Round(price);
}

}  // namespace thornvale
