#pragma once
// One cell of the editor's item list: the item's front piece as the kit draws it and its name, named after the
// item's id ("Empty" for the choice of nothing); a locked item shows its price, a worn one a frame.
// A tap chooses it in the editor.

#include "dressup/DressupItem.h"
#include "engine/core/Transform.h"

namespace thornvale::dressup {

class ItemCell {
public:
    static constexpr float Width = 150;
    static constexpr float Height = 170;

    static void Build(engine::Transform& content, const DressupItem* item, bool locked, bool worn);
};

}  // namespace thornvale::dressup
