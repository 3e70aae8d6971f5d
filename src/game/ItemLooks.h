#pragma once
// How an item's icon looks: one of a few families of pictures per type (a sword blade, an axe head,
// a potion bottle, ...) in the "Items" atlas, chosen by the item's type, class, tags and the words
// of its path, and the colours it is drawn in: its material's (wood, leather, cloth, and metal by
// its make or, failing that, its grade) multiplying the picture's neutral layer, and its rarity's
// for the rim of its tile. So a new item of a known type needs no new picture. An item of a type
// the icons do not know is drawn as a bundle, with one warning per item.

#include <string>

#include "engine/core/Color.h"
#include "game/data/ItemParams.h"

namespace thornvale {

struct ItemLook {
    // The picture's sprite in the "Items" atlas ("Weapons/Sword"); its ink layer adds ":Ink".
    std::string Sprite;
    engine::Color Tint{1, 1, 1, 1};
    engine::Color Rarity{1, 1, 1, 1};
    // False for the bundle drawn for a type the icons do not know.
    bool Known = true;
};

class ItemLooks {
public:
    static constexpr const char* Atlas = "Items";
    static constexpr const char* Fallback = "Goods/Bundle";

    // Pure: the same parameters always give the same look.
    static ItemLook Of(const ItemParams& params);
    // The look, warning once per item id when it is the fallback.
    static ItemLook OfWarned(const ItemParams& params);
    static engine::Color RarityColor(ItemRarity rarity);
    // The badge colour of a grade letter ("A" to "E"); any other grade is drawn in ember.
    static engine::Color GradeColor(const std::string& grade);
    // Forgets which items were warned about.
    static void ForgetWarnings();
};

}  // namespace thornvale
