#pragma once
// An item's picture in the interface: its look's sprite from the "Items" atlas, tinted by the look's
// material colour, with the untinted ink layer over it, each placed by its own pivot so the two
// meet. The pictures are drawn in an 80-unit box; Build scales that box to the size asked.

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/ItemParams.h"

namespace thornvale {

class ItemIcon {
public:
    static constexpr float PictureBox = 80;

    // The picture's layers as children of parent, centred on it, the box `size` reference pixels.
    static void Build(engine::Transform& parent, const ItemParams& params, float size);
    // A sprite of the atlas, tinted, and its ink layer over it as children of parent, centred on it
    // at `scale` reference pixels per unit of the art; the tinted layer's image, or null when the
    // atlas lacks the sprite.
    static engine::Image* Layers(engine::Transform& parent, const std::string& sprite, float scale, engine::Color tint);
    // A sprite of the atlas ("Weapons/Sword", "Weapons/Sword:Ink"); null when it has none.
    static std::shared_ptr<const engine::Sprite> Find(const std::string& name);
    // Hands the battle the item pictures it draws: the effect icon of a food eaten, as one sprite
    // (food, coins and potions are drawn in one layer in their own colours), and the picture of a
    // drop, its tinted layer and its ink.
    static void Install();
};

}  // namespace thornvale
