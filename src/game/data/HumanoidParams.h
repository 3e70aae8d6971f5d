#pragma once

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/kits/CharacterAppearance.h"
#include "game/data/CreatureParams.h"
#include "game/data/Item.h"
#include "game/enums/SkillId.h"

namespace thornvale {

class HumanoidParams : public CreatureParams {
public:
    std::vector<ItemPtr> Equipped;            // equipped items and carried consumables
    engine::OrderedMap<SkillId, int> Skills;  // learned skills, in the order learned, by level index
    std::vector<ItemPtr> Boosters;            // active for the next battle only; never saved

    engine::CharacterAppearance Appearance() const;
    void SetAppearance(const engine::CharacterAppearance& appearance);
    // The single equipped weapon, or none; two weapons are an error.
    ItemPtr Weapon() const;
    // The single equipped item of that type, or none; two are an error.
    ItemPtr FindEquipped(ItemType type) const;

    template <class V>
    void Visit(V& v) {
        CreatureParams::Visit(v);
        v("Equipped", Equipped);
        v("Skills", Skills);
    }
};

using HumanoidParamsPtr = std::shared_ptr<HumanoidParams>;

}  // namespace thornvale
