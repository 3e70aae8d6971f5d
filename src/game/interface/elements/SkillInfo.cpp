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
    float power = std::pow(static_cast<float>(level + 1), k.SkillPricePow);
    float price = power * static_cast<float>(k.SkillPriceBase) * static_cast<float>(skill->second.PriceFactor) / 100.0f;
    return Round(price);
}

}  // namespace thornvale
