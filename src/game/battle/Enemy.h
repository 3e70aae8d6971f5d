#pragma once
// What makes a unit an enemy: once on the field it runs in while a ranged hero can shoot at it, takes
// its stance and then plays its moveset, a loop of timed attacks and blocks, until it dies. An attack
// the unit refuses (still recoiling, too tired) costs the step's delay, never the loop.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace thornvale {

class Creature;

class Enemy : public engine::Component {
public:
    // A strike taken whose animation has not begun this long after it was asked for is not waited for.
    static constexpr float AttackStartWindow = 0.25f;

    engine::Handle<thornvale::Creature> Creature;

    // The single living unit of another team (the hero), or none; two are an error.
    thornvale::Creature* Target() const;
    // The moveset loop, its first pass after delay seconds.
    engine::Routine Moveset(float delay);
    // From the moment the unit takes an attack until its animation has played out (or, when the
    // animation never begins, until the start window has passed): what a player watches for to raise
    // the shield. A refused attack is none.
    bool Attacking() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Entrance();
    bool Dead() const;

    float _attackUntil = 0;  // game time
};

}  // namespace thornvale
