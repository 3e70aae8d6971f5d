#pragma once
// The hero's unit until the humanoid fighter takes its place: it stands, blocks while told to, and an
// attack is a plain blow of its damage rolls on the target, half a second apart. It keeps the battle
// playable and testable end to end; the fighter's combos, stamina and skills are not here.

#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/Creature.h"
#include "game/data/Hero.h"

namespace thornvale {

class StandInHero : public Creature {
public:
    static constexpr float AttackInterval = 0.5f;

    std::shared_ptr<thornvale::Hero> Data;

    void Initialize(std::shared_ptr<thornvale::Hero> hero, bool enemy);
    bool Busy() const;

    bool IsBlocked() const override { return _blocking; }
    void Run() override {}
    void GetReady() override {}
    void Attack(Creature& enemy) override;
    void Block() override { _blocking = true; }
    void UnBlock() override { _blocking = false; }
    void Hit() override {}
    void Die() override {}
    int Level() const override { return Data ? Data->Level : 0; }

private:
    bool _blocking = false;
    float _busyUntil = 0;
};

}  // namespace thornvale
