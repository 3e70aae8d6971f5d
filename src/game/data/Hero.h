#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/HumanoidParams.h"

namespace thornvale {

class HeroGear;
class Property;

// The player's hero. Its battle statistics are never stored: UpdateState recomputes them from the
// base values, equipment and boosters, skills (raised by equipment) and weapon mastery, in that
// order, because additions and percentage increases are mixed.
class Hero : public HumanoidParams {
public:
    int Exp = 0;                                           // experience available to spend on skills
    engine::OrderedMap<std::string, float> WeaponMastery;  // per weapon item id, 0..1

    // A deep copy through JSON: no statistics and no boosters.
    std::shared_ptr<Hero> JsonClone() const;

    void UpdateState(int team, bool reset);

    // value += the amount, or value scaled by the percentage when the property is one.
    static void Inc(int& value, const Property& property);
    // round(value × (percent + 100) / 100).
    static int Inc(int value, int percent);

    template <class V>
    void Visit(V& v) {
        HumanoidParams::Visit(v);
        v("Exp", Exp);
        v("WeaponMastery", WeaponMastery);
    }

private:
    void ApplyEquipment(const std::vector<ItemPtr>& items, const HeroGear& gear);
    void ApplySkills(const HeroGear& gear);
    void ApplyMastery(const HeroGear& gear);
};

using HeroPtr = std::shared_ptr<Hero>;

}  // namespace thornvale
