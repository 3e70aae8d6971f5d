#pragma once
// An item's tile in the item views: its picture on a dark face rimmed in its rarity's colour, its
// grade letter on a badge in the grade's colour, the count of a stack, and a gold rim while
// selected. The tile is named after the item's id; a tap runs the given action.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/data/Item.h"

namespace thornvale {

class ItemTile {
public:
    static constexpr float Size = 120;

    static engine::GameObject& Build(engine::Transform& parent, const Item& item, bool selected,
                                     std::function<void()> onTap);
    // The item's name in the current language.
    static std::string Name(const Item& item);
};

}  // namespace thornvale
