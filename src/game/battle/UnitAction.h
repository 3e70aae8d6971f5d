#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/data/ElementValue.h"
#include "game/enums/ActionTag.h"

namespace thornvale {

// What a blow needs to know of its attacker, taken when the strike is made: the attacker may be gone
// by the time its arrow lands.
struct AttackerRecord {
    std::string Kind;  // the attacker's creature kind id
    int Level = 0;     // the Level of the attacker's parameters record
    // The Duration (tenths of a second) of the attacker's single Poison damage entry; none when it
    // has no such entry or more than one.
    std::optional<int> PoisonDuration;
};

// One blow against one unit.
class UnitAction {
public:
    int Source = 0;  // Id of the attacker
    int Target = 0;  // Id of the unit hit
    std::vector<ElementValue> Damage;
    std::vector<ActionTag> Tags;
    bool CustomOffset = false;
    engine::Vector2 Offset;  // with CustomOffset, where a projectile of a multi-shot aims, relative to the target
    int Group = 0;
    // None when the strike did not record its attacker: the registry is asked at impact.
    std::optional<AttackerRecord> Attacker;

    virtual ~UnitAction() = default;

    bool HasTag(ActionTag tag) const;
    bool HasElement(ElementId element) const;
};

}  // namespace thornvale
