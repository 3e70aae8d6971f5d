#pragma once
// What the units, drops and effects of a fight ask of the battle that runs it: its hero, where units
// and drops live, how it ends, and the reward it collects. The battle controller implements it and
// publishes itself in Instance while it lives; none (test scenes, tool runs) means no battle: no
// experience is credited, drops go under the dying unit's parent and nothing completes.

#include <string>

#include "game/data/Item.h"

namespace engine {
class Transform;
}

namespace thornvale {

class Creature;

class BattleHooks {
public:
    static inline BattleHooks* Instance = nullptr;

    virtual ~BattleHooks() = default;

    // The battle's hero unit; none while it is not placed.
    virtual Creature* HeroUnit() = 0;
    virtual engine::Transform& UnitParent() = 0;
    virtual std::string LocationId() const = 0;
    // Ends the battle after delay seconds; only the first outcome counts.
    virtual void Complete(bool success, float delay) = 0;
    // A unit's death sequence reached the point where it counts as gone.
    virtual void OnUnitDied(Creature& unit) = 0;
    // The level reward's collected experience and items.
    virtual void AddExp(int exp) = 0;
    virtual void AddItem(ItemPtr item) = 0;
};

}  // namespace thornvale
