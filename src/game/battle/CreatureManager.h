#pragma once
// The creature factory's data side: a creature kind id and a level become a fresh parameters record
// whose state is the kind's base record scaled by the enemy level curves; humanoids also get a
// randomly assembled appearance and equipment. No state of its own.

#include <stdexcept>
#include <string>

#include "game/data/CreatureParams.h"
#include "game/data/CreatureState.h"
#include "game/data/HumanoidParams.h"

namespace engine {
class Transform;
}

namespace thornvale {

class Creature;

// The balance container has no base record for a creature kind.
class CreatureParamsMissed : public std::runtime_error {
public:
    explicit CreatureParamsMissed(const std::string& id) : std::runtime_error("Creature params missed: " + id + ".") {}
};

class CreatureManager {
public:
    static CreatureStatePtr PrepareState(const std::string& id, int level, int team);
    static CreatureParamsPtr CreateMonster(const std::string& id, int level, int team);
    // With dialog, a record without statistics for story dialogs: its state only knows its team.
    static HumanoidParamsPtr CreateHumanoid(const std::string& id, int level, int team, bool dialog);
    // A humanoid or a monster, as the kind's base record says.
    static CreatureParamsPtr Create(const std::string& id, int level, int team);
    // A unit for the record under parent, from the template registry's humanoid or monster unit as
    // the record says, initialised (an enemy with its behaviour) with its figure.
    static Creature& CreateUnit(const CreatureParamsPtr& params, engine::Transform& parent, bool enemy);
};

}  // namespace thornvale
