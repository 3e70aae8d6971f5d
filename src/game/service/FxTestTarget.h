#pragma once

#include "game/battle/Creature.h"

namespace thornvale {

// The monster of the effects test scene: a unit that only stands there and shows what it is hit by,
// drawn as a plain shape until the monster kit's units can stand in the scene.
class FxTestTarget : public Creature {
public:
    void Run() override {}
    void GetReady() override {}
    bool Attack(Creature&) override { return false; }
    void Hit() override {}
    void Die() override {}
};

}  // namespace thornvale
