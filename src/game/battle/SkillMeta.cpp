/*
 * Picks one value from a skill's named list by level. An absent list is a normal result, while an
 * unknown skill or an empty list throws.
 */
#include "game/battle/SkillMeta.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "game/GameParams.h"

namespace thornvale {

std::optional<int> SkillMeta::At(SkillId skill, const std::string& key, int level) {
    auto definition = GameParams::Instance->Skills.find(skill);
    if (definition == GameParams::Instance->Skills.end())
        throw std::out_of_range("Skill params missed: " + engine::EnumName(skill));
    auto list = definition->second.Meta.find(key);
    if (list == definition->second.Meta.end()) return std::nullopt;
    const auto& values = list->second;
    if (values.empty())
        throw std::runtime_error("Skill " + engine::EnumName(skill) + " has an empty " + key + " list.");
    if (values.size() == 1) return values.front();
    // Negative levels are raised to 0 before the unsigned cast: with four values, -1 reads index 0
    // and 9 reads index 3.
    return values[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), 0, values.size() - 1)];
}

}  // namespace thornvale
