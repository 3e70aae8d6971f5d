/*
 * Maps a slot to the name of the collection group its entries are looked up in; armour and helmets
 * share one.
 */
#include "engine/kits/CharacterEquipment.h"

namespace engine {

const char* CharacterEquipment::GroupOf(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Armor:
        case EquipmentSlot::Helmet: return "Armor";
        case EquipmentSlot::Melee1H: return "Melee1H";
        case EquipmentSlot::Melee2H: return "Melee2H";
        case EquipmentSlot::Shield: return "Shield";
        case EquipmentSlot::Bow: return "Bow";
    }
    return "Armor";
}

}  // namespace engine
