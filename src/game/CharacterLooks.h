#pragma once
// How the game's items reach the character kit: the slot an equippable item fills and its path in
// the sprite collection, with looks by type, class and material for an item that has none of its
// own ("Armor.Heavy.Metal", "Armor.Heavy", "Armor"). A helmet, on the body as in its portrait, is
// found by the item's own path ("Helmets/StrawHat") among the collection's armour entries, or hidden.

#include <optional>
#include <string>
#include <vector>

#include "engine/kits/Brightkeep.h"
#include "engine/kits/CharacterEquipment.h"
#include "game/data/Item.h"
#include "game/data/ItemParams.h"

namespace thornvale {

class CharacterLooks {
public:
    // None for an item the character does not wear or hold (food, gold).
    static std::optional<engine::CharacterEquipment> EquipmentOf(const ItemParams& params);
    // The kit's equipment for a list of items; items without parameters are left out.
    static std::vector<engine::CharacterEquipment> EquipmentOf(const std::vector<ItemPtr>& items);
    // The helmet items of the database whose path has no armour entry, each warned about; the kit
    // hides such a helmet.
    static std::vector<std::string> CheckHelmets(const std::vector<ItemParamsPtr>& items,
                                                 const engine::Brightkeep& collection);
};

}  // namespace thornvale
