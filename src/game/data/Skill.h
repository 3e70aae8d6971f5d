#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/enums/SkillId.h"

namespace thornvale {

// A skill definition of the balance data: its effect value per level index.
class Skill {
public:
    SkillId Id = SkillId::ConstitutionUp;
    std::vector<int> Effect;  // one value per level; its length is the number of levels
    bool Unique = false;      // shown only when the hero has it or equipment grants it
    bool Active = false;      // used from a battle button
    int PriceFactor = 100;    // learning price in percent of the base price
    engine::OrderedMap<std::string, std::vector<int>> Meta;

    Skill() = default;
    // Effects effect × 1, effect × 2, … for maxLevel + 1 levels.
    Skill(SkillId id, int effect, int maxLevel);
    Skill(SkillId id, std::vector<int> effect) : Id(id), Effect(std::move(effect)) {}

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Effect", Effect);
        v("Unique", Unique);
        v("Active", Active);
        v("PriceFactor", PriceFactor);
        v("Meta", Meta);
    }
};

}  // namespace thornvale
