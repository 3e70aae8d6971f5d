#pragma once
// A monster unit: a thin Creature over the monster kit's creature. It attacks by firing the trigger its
// data names, strikes when the figure's animation raises "Attack" or "Shot", and never blocks,
// evades, spends stamina or strikes critically.

#include <string>

#include "engine/core/Handle.h"
#include "engine/kits/Monster.h"
#include "game/battle/Creature.h"
#include "game/data/CreatureParams.h"

namespace thornvale {

class Monster : public Creature {
public:
    CreatureParamsPtr Data;

    // With enemy, the unit fights by its moveset (an Enemy behaviour on the same object).
    void Initialize(CreatureParamsPtr params, bool enemy);

    void Run() override;
    void GetReady() override;
    bool Attack(Creature& enemy) override;
    void Hit() override;
    void Die() override;
    int Level() const override { return Data ? Data->Level : 0; }

    virtual void OnAnimationEvent(const std::string& eventName, const std::string& text);

protected:
    void Start() override;

private:
    engine::Handle<engine::Monster> _monster;
};

}  // namespace thornvale
