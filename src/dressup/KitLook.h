#pragma once
// How the character kit draws a dress-up character: each worn item's entry of the sprite collection
// (named by the catalogue), the body parts and colours as the kit's appearance, the equipment by the
// entries' paths. Ears take the skin colour, as the kit tints them with the body.

#include <string_view>
#include <vector>

#include "dressup/Catalogue.h"
#include "dressup/DressupCharacter.h"
#include "engine/kits/Brightkeep.h"
#include "engine/kits/CharacterAppearance.h"
#include "engine/kits/CharacterEquipment.h"

namespace thornvale::dressup {

struct KitLook {
    engine::CharacterAppearance Appearance;
    std::vector<engine::CharacterEquipment> Equipment;

    // Items the collection lacks are left off, with a warning.
    static KitLook Of(const DressupCharacter& character, const Catalogue& catalogue,
                      const engine::Brightkeep& collection);
    // The collection group a tab's items are drawn from; helmets are among the armour.
    static const char* GroupOf(std::string_view tab);
    // The entry that draws an item; null for a part left off and when the collection lacks it.
    static const engine::BrightkeepEntry* EntryOf(const DressupItem& item, const engine::Brightkeep& collection);
    // The pieces the assembly game builds an item of, by sprite name: an armour's or a helmet's
    // front (the pieces of the front view and those drawn in every view), a melee weapon's single
    // sprite, a shield's second (its front), a bow's every sprite. None for a body part.
    static std::vector<std::string> PiecesOf(const DressupItem& item, const engine::Brightkeep& collection);
    // The piece that shows the item best on its own (a cell's icon): its front.
    static const engine::LayeredSprite* IconOf(const DressupItem& item, const engine::Brightkeep& collection);
};

}  // namespace thornvale::dressup
