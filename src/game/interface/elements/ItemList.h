#pragma once
// The item list every item view shows: a grid of item tiles, in a scrolling viewport or growing with
// its tiles, filled from a list of items in order. Each tile is named after its item's id; a tap
// hands the item to the list's owner. The views of a hero's belongings leave out the purse.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/Item.h"

namespace thornvale {

class ItemList {
public:
    using OnTap = std::function<void(const ItemPtr&)>;

    static constexpr float Spacing = 14;
    static constexpr const char* Currency = "Gold";

    // A grid across the top of parent whose height follows its rows.
    static engine::GameObject& Grid(engine::Transform& parent);
    // A viewport named `name` filling parent inside the insets (reference pixels), scrolling a
    // grid; returns the grid.
    static engine::GameObject& Scrolling(engine::Transform& parent, const std::string& name, float left, float right,
                                         float top, float bottom);
    // The grid's tiles become the items', the selected one (if any) rimmed in gold.
    static void Show(engine::GameObject& grid, const std::vector<ItemPtr>& items, const ItemPtr& selected,
                     const OnTap& onTap);
};

}  // namespace thornvale
