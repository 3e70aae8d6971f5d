#pragma once
// What the editor dresses and the saves keep: the chosen item of each tab (body parts and equipment,
// by catalogue id; an equipment tab without an entry wears nothing) and the colour of each tinted
// part. Its JSON is the character's saved form (the profile's CharacterJson, the saved characters).

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

namespace thornvale::dressup {

class Catalogue;

struct DressupCharacter {
    engine::OrderedMap<std::string, int> Items;
    // "#RRGGBB" by tinted tab.
    engine::OrderedMap<std::string, std::string> Colors;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("Colors", Colors);
    }

    // Puts on the item of tab, or takes the tab's item off (none). The hands hold paired melee
    // weapons, a one-handed weapon with a shield, or a bow: what cannot be held with the new item
    // is taken off.
    void Wear(const std::string& tab, std::optional<int> itemId);

    // The first body part of each body tab and nothing worn.
    static DressupCharacter Default(const Catalogue& catalogue);
    // A random body part and colour for each body tab, and random unlocked equipment or none.
    static DressupCharacter Random(const Catalogue& catalogue);
};

}  // namespace thornvale::dressup
