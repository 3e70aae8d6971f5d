#pragma once
// A hero's equipped armour, helmet, weapon and shield with their parameters, looked up once per
// computation of the statistics. Two equipped items of one of these types are an error.

#include <vector>

#include "game/data/Item.h"
#include "game/data/ItemParams.h"

namespace thornvale {

class HeroGear {
public:
    struct Slot {
        const thornvale::Item* Item = nullptr;
        ItemParamsPtr Params;
        explicit operator bool() const { return Item != nullptr; }
        bool Is(ItemClass itemClass) const { return Params && Params->Class == itemClass; }
    };

    Slot Armour, Helmet, Weapon, Shield;

    explicit HeroGear(const std::vector<ItemPtr>& equipped);

    bool MeleeWeapon() const { return Weapon && !Weapon.Is(ItemClass::Bow); }
};

}  // namespace thornvale
