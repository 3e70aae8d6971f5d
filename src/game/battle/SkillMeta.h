#pragma once

#include <optional>
#include <string>

#include "game/enums/SkillId.h"

namespace thornvale {

// A skill's named balance lists (stamina costs, cool-downs, chances, charge speed-ups) as the fight
// reads them.
class SkillMeta {
public:
    // The list's only entry when it has one, else its entry at the level index, a level beyond the
    // list reading the last entry; none when the skill has no such list. An empty list is a data
    // error naming the skill.
    static std::optional<int> At(SkillId skill, const std::string& key, int level);
};

}  // namespace thornvale
