/*
 * Translates dress-up items into the character kit's terms. A tab gives a collection group, the
 * group and the item's kit name give an entry, and the entry supplies the icon, the assembly
 * pieces or the equipment path. Of sends each item of a character through these lookups, then
 * applies the chosen colours over the appearance's defaults. The lookups keep no state of their
 * own.
 */
#include "dressup/KitLook.h"

#include "engine/core/Log.h"

namespace thornvale::dressup {
namespace {

// Text of another length or without the leading '#' gives the fallback. "#3366CC" becomes
// 0x3366CC, and narrowing each shifted value to a byte keeps its low eight bits: 51, 102 and 204,
// with full alpha.
engine::Color32 FromHex(const std::string& text, engine::Color32 fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    const auto value = std::stoul(text.substr(1), nullptr, 16);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 255};
}

// An empty result means that the tab is not equipment; GroupOf and Of rely on this to tell body
// tabs from worn gear.
std::optional<engine::EquipmentSlot> SlotOf(std::string_view tab) {
    if (tab == "Armor") return engine::EquipmentSlot::Armor;
    if (tab == "Helmet") return engine::EquipmentSlot::Helmet;
    if (tab == "Melee1H") return engine::EquipmentSlot::Melee1H;
    if (tab == "Melee2H") return engine::EquipmentSlot::Melee2H;
    if (tab == "Shield") return engine::EquipmentSlot::Shield;
    if (tab == "Bow") return engine::EquipmentSlot::Bow;
    return std::nullopt;
}

}  // namespace

// Equipment tabs are tried first, body tabs serve as their own group names, and an unknown tab
// gives an empty string, not null.
const char* KitLook::GroupOf(std::string_view tab) {
    if (const auto slot = SlotOf(tab)) return engine::CharacterEquipment::GroupOf(*slot);
    for (const char* body : {"Hair", "Eyebrows", "Eyes", "Ears", "Mouth"})
        if (tab == body) return body;
    return "";
}

const engine::BrightkeepEntry* KitLook::EntryOf(const DressupItem& item, const engine::Brightkeep& collection) {
    return item.Kit.empty() ? nullptr : collection.Find(GroupOf(item.Tab), item.Kit);
}

const engine::LayeredSprite* KitLook::IconOf(const DressupItem& item, const engine::Brightkeep& collection) {
    const auto* entry = EntryOf(item, collection);
    if (!entry) return nullptr;
    // The first name present wins, so an entry with both "FrontTorso" and "Held" shows
    // "FrontTorso". When none of them is present the entry's first sprite stands in, and only an
    // entry without sprites gives null.
    for (const char* piece : {"Front", "FrontHead", "FrontTorso", "FrontHeld", "Held"})
        if (const auto* sprite = entry->Sprite(piece)) return sprite;
    return entry->Sprites.empty() ? nullptr : &entry->Sprites.front();
}

std::vector<std::string> KitLook::PiecesOf(const DressupItem& item, const engine::Brightkeep& collection) {
    const auto* entry = EntryOf(item, collection);
    std::vector<std::string> pieces;
    if (!entry) return pieces;
    const auto& sprites = entry->Sprites;
    if (item.Tab == "Armor" || item.Tab == "Helmet") {
        // Chosen by name prefix, in the collection's order: "FrontTorso" is kept, while
        // "SideTorso" and "BackTorso" are dropped.
        for (const auto& sprite : sprites)
            if (!sprite.Name.starts_with("Side") && !sprite.Name.starts_with("Back")) pieces.push_back(sprite.Name);
    } else if (item.Tab == "Melee1H" || item.Tab == "Melee2H") {
        if (!sprites.empty()) pieces.push_back(sprites.front().Name);
    } else if (item.Tab == "Shield") {
        // The shield's front is found by position, not by name; with fewer than two sprites there
        // are no pieces.
        if (sprites.size() > 1) pieces.push_back(sprites[1].Name);
    } else if (item.Tab == "Bow") {
        for (const auto& sprite : sprites) pieces.push_back(sprite.Name);
    }
    return pieces;
}

KitLook KitLook::Of(const DressupCharacter& character, const Catalogue& catalogue,
                    const engine::Brightkeep& collection) {
    KitLook look;
    auto& appearance = look.Appearance;
    // A body tab with nothing chosen keeps the kit's default part.
    std::string* parts[] = {&appearance.Hair, &appearance.Eyebrows, &appearance.Eyes, &appearance.Ears,
                            &appearance.Mouth};
    // Must stay in the same order as parts, since the loop below pairs the two arrays by index and
    // counts to five.
    const char* bodyTabs[] = {"Hair", "Eyebrows", "Eyes", "Ears", "Mouth"};
    for (const auto& [tab, id] : character.Items) {
        const auto* item = catalogue.Find(tab, id);
        // An id the catalogue does not know is skipped silently; the warning below is for known
        // items whose kit entry is missing.
        if (!item) continue;
        if (!item->Kit.empty() && !EntryOf(*item, collection)) {
            engine::Log::Warning("The character kit has no " + std::string(GroupOf(tab)) + " '" + item->Kit +
                                 "' for the dress-up item " + std::to_string(id) + "; it is left off.");
            continue;
        }
        // An empty kit name is copied too, so choosing nothing clears the part, whereas a tab
        // absent from the character leaves the default in place.
        for (int i = 0; i < 5; ++i)
            if (tab == bodyTabs[i]) *parts[i] = item->Kit;
        // EntryOf cannot be null here: an item with a kit name but no entry was already skipped
        // above.
        if (const auto slot = SlotOf(tab); slot && !item->Kit.empty())
            look.Equipment.push_back({*slot, EntryOf(*item, collection)->Path, {}});
    }
    auto colour = [&character](const char* tab, engine::Color32 fallback) {
        auto found = character.Colors.find(tab);
        return found == character.Colors.end() ? fallback : FromHex(found->second, fallback);
    };
    appearance.HairColor = colour("Hair", appearance.HairColor);
    appearance.EyesColor = colour("Eyes", appearance.EyesColor);
    appearance.BodyColor = colour("Ears", appearance.BodyColor);
    return look;
}

}  // namespace thornvale::dressup
