/*
 * Translates item data into what the character kit takes: a slot, a sprite path and a list of
 * fallback names. The overload for lists runs each item through the one for a single item.
 * CheckHelmets reports the helmets whose path finds no entry, since those are given no fallbacks.
 */
#include "game/CharacterLooks.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace thornvale {

std::optional<engine::CharacterEquipment> CharacterLooks::EquipmentOf(const ItemParams& params) {
    using engine::EquipmentSlot;
    engine::CharacterEquipment equipment;
    equipment.Path = params.Path;
    std::string kind;
    switch (params.Type) {
        case ItemType::Armor:
            equipment.Slot = EquipmentSlot::Armor;
            kind = "Armor";
            break;
        case ItemType::Helmet:
            equipment.Slot = EquipmentSlot::Helmet;
            kind = "Helmet";
            break;
        case ItemType::Shield:
            equipment.Slot = EquipmentSlot::Shield;
            kind = "Shield";
            break;
        case ItemType::Weapon:
            // The class is tested first, so a bow tagged as two-handed still goes to the Bow slot
            // and not to Melee2H.
            equipment.Slot = params.Class == ItemClass::Bow      ? EquipmentSlot::Bow
                             : params.HasTag(ItemTag::TwoHanded) ? EquipmentSlot::Melee2H
                                                                 : EquipmentSlot::Melee1H;
            kind = "Weapon";
            break;
        default: return std::nullopt;
    }
    // A helmet is found by its path alone, as its portrait is: one without is hidden. Armour and
    // shields fall back on their weight class, weapons on their kind.
    if (params.Type == ItemType::Helmet) return equipment;
    const std::string byClass = kind + "." + engine::EnumName(params.Class);
    // Ordered from the narrowest name to the widest: class with material, class alone, then the
    // bare kind.
    equipment.Fallbacks = {byClass + "." + engine::EnumName(params.Material), byClass, kind};
    return equipment;
}

std::vector<engine::CharacterEquipment> CharacterLooks::EquipmentOf(const std::vector<ItemPtr>& items) {
    std::vector<engine::CharacterEquipment> equipment;
    for (const auto& item : items) {
        // Null items, items without parameters and types that fill no slot are left out, so the
        // result can be shorter than the input and its positions need not match.
        if (!item) continue;
        const ItemParamsPtr params = item->Params();
        if (!params) continue;
        if (auto look = EquipmentOf(*params)) equipment.push_back(std::move(*look));
    }
    return equipment;
}

std::vector<std::string> CharacterLooks::CheckHelmets(const std::vector<ItemParamsPtr>& items,
                                                      const engine::Brightkeep& collection) {
    std::vector<std::string> missing;
    for (const auto& params : items) {
        if (!params || params->Type != ItemType::Helmet) continue;
        if (collection.FindByPath("Armor", params->Path)) continue;
        // An id is added for each failing entry, so one that occurs twice in the list is reported
        // twice.
        missing.push_back(params->Id);
        engine::Log::Warning("The helmet " + params->Id + " has no look at '" + params->Path + "'; it is hidden.");
    }
    return missing;
}

}  // namespace thornvale
