#pragma once
// Builds the inventory's item view: what the hero wears and carries over the shared stash, each a
// grid of tiles under its heading, the stash scrolling.

#include "engine/core/Transform.h"
#include "game/interface/elements/InventoryView.h"

namespace thornvale {

class ItemsViewBuilder {
public:
    static InventoryView& Build(engine::Transform& area);
};

}  // namespace thornvale
