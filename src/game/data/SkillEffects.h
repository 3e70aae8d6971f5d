#pragma once
// How each skill a hero has changes its battle statistics, by skill id: the table the statistics
// computation applies, skill after skill, in the order the hero learned them. Skills that act only
// in battle (Wisdom, Gluttony and the skills of the battle buttons) have no entry.

#include "game/KeyBalanceParams.h"
#include "game/data/CreatureState.h"
#include "game/data/HeroGear.h"
#include "game/data/Skill.h"

namespace thornvale {

// One skill at one level, as it applies to the statistics being computed.
struct SkillUse {
    CreatureState& State;
    const HeroGear& Gear;
    const KeyBalanceParams& Keys;
    const Skill& Definition;
    int Level;  // the level index, within the definition's Effect list
    int Value;  // Definition.Effect[Level]
    // The Resistance of the equipped armour and helmet, 0 without one.
    int ArmourResistance;
    int HelmetResistance;
};

using SkillEffect = void (*)(const SkillUse& use);

// Null for a skill that does not change the statistics.
SkillEffect SkillEffectOf(SkillId skill);

}  // namespace thornvale
