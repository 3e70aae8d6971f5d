/*
 * Turns a skill and a level into one balance number; OfHero finds the level in the current profile
 * and leaves the lookup to At.
 */
#include "game/battle/SkillEffects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "game/GameParams.h"
#include "game/data/Profile.h"

namespace thornvale {

int SkillEffects::At(SkillId skill, int level) {
    auto definition = GameParams::Instance->Skills.find(skill);
    if (definition == GameParams::Instance->Skills.end())
        throw std::out_of_range("Skill params missed: " + engine::EnumName(skill));
    const auto& effect = definition->second.Effect;
    // An empty list must stop here, since size() - 1 below would wrap round to a huge index.
    if (effect.empty()) throw std::runtime_error("Skill has no effect values: " + engine::EnumName(skill));
    // With three values, level 5 reads index 2 and level -1 reads index 0.
    auto index = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), 0, effect.size() - 1);
    return effect[index];
}

std::optional<int> SkillEffects::OfHero(SkillId skill) {
    const auto& hero = Profile::Hero;
    if (!hero) return std::nullopt;
    auto learned = hero->Skills.find(skill);
    if (learned == hero->Skills.end() || learned->second < 0) return std::nullopt;
    return At(skill, learned->second);
}

}  // namespace thornvale
