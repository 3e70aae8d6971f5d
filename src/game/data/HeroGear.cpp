/*
 * Sorts equipped items into four slots by type, so later steps need not search the list. Slots
 * hold plain pointers to the items, which must therefore outlive this object.
 */
#include "game/data/HeroGear.h"

#include <stdexcept>
#include <utility>

namespace thornvale {

HeroGear::HeroGear(const std::vector<ItemPtr>& equipped) {
    for (const auto& item : equipped) {
        auto params = item->Params();
        Slot* slot = params->Type == ItemType::Armor    ? &Armour
                     : params->Type == ItemType::Helmet ? &Helmet
                     : params->Type == ItemType::Weapon ? &Weapon
                     : params->Type == ItemType::Shield ? &Shield
                                                        : nullptr;
        // Other types, such as carried consumables, take no slot.
        if (!slot) continue;
        if (*slot) throw std::logic_error("Sequence contains more than one matching element");
        *slot = {item.get(), std::move(params)};
    }
}

}  // namespace thornvale
