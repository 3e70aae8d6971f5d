/*
 * Fills a skill's per-level effects in equal steps: effect 5 with maxLevel 2 gives 5, 10, 15.
 */
#include "game/data/Skill.h"

namespace thornvale {

Skill::Skill(SkillId id, int effect, int maxLevel) : Id(id) {
    for (int level = 0; level <= maxLevel; ++level) Effect.push_back(effect * (level + 1));
}

}  // namespace thornvale
