#pragma once

#include <optional>

#include "game/enums/SkillId.h"

namespace thornvale {

// The balance data's skill values as the fight reads them.
class SkillEffects {
public:
    // The skill's Effect value at a stored level index; a level beyond the list reads the last entry.
    // A skill without values is a data error naming it.
    static int At(SkillId skill, int level);
    // The Effect value at the current hero's level of the skill; none when there is no current hero
    // or the hero has not learned it (a negative stored level counts as not learned).
    static std::optional<int> OfHero(SkillId skill);
};

}  // namespace thornvale
