#pragma once
// What a character wears or holds, as the character kit sees an item: where it goes and its path
// in the sprite collection, with looks to fall back on (by type and material) so that a new item
// of a known kind needs no art of its own.

#include <string>
#include <vector>

namespace engine {

enum class EquipmentSlot { Armor, Helmet, Melee1H, Melee2H, Shield, Bow };

struct CharacterEquipment {
    EquipmentSlot Slot = EquipmentSlot::Armor;
    std::string Path;
    // Entry names of the slot's group tried in order when no entry has the path.
    std::vector<std::string> Fallbacks;

    // The collection group of the slot's entries; helmets are among the armour.
    static const char* GroupOf(EquipmentSlot slot);
};

}  // namespace engine
