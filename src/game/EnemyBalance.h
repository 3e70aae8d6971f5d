#pragma once

#include "game/data/Dependency.h"

namespace thornvale {

// Enemy level curves: each gives a percentage of the creature kind's base value at a level.
class EnemyBalance {
public:
    Dependency Health{200, 1400, 10, 1};
    Dependency Resistance{15, 60, 10, 1};
    Dependency Damage{40, 250, 10, 1};
    Dependency Speed{100, 120, 10, 1};
    Dependency Exp{20, 100, 10, 1};
    Dependency DropChance{100, 200, 10, 1};
    Dependency DropQuantity{100, 200, 10, 1};

    template <class V>
    void Visit(V& v) {
        v("Health", Health);
        v("Resistance", Resistance);
        v("Damage", Damage);
        v("Speed", Speed);
        v("Exp", Exp);
        v("DropChance", DropChance);
        v("DropQuantity", DropQuantity);
    }
};

}  // namespace thornvale
