#pragma once
// Builds the inventory's item view: the hero's equipment and the shared stash as tiles.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interface/elements/HeroState.h"

namespace thornvale {

class ItemsViewBuilder {
public:
    static engine::GameObject& Build(engine::Transform& area, HeroState& heroState);
};

}  // namespace thornvale
