/*
 * Turns an item's look into interface images or, for the battle, into bare sprites. Build works
 * out a scale and goes through Layers, which finds the coloured sprite and its ink by name and has
 * IconLayer make each a child of the parent. Install gives the bag and the drops lookups that only
 * return sprites.
 */
#include "game/interface/elements/ItemIcon.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ItemLooks.h"
#include "game/battle/Bag.h"
#include "game/battle/DropItem.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

// Named after the sprite's piece ("Sword", "Sword:Ink").
engine::Image& IconLayer(engine::Transform& parent, std::shared_ptr<const engine::Sprite> sprite, float scale,
                         engine::Color tint) {
    // With no slash in the name, npos + 1 wraps to 0 and the whole name is kept.
    const std::string name = sprite->Name.substr(sprite->Name.find_last_of('/') + 1);
    const auto size = sprite->WorldSize() * (engine::Canvas::ReferencePixelsPerUnit * scale);
    auto& object = Style::Element(parent, name, {0.5f, 0.5f}, {size.x, size.y});
    object.GetComponent<engine::RectTransform>()->Pivot = sprite->Pivot;
    auto& image = object.AddComponent<engine::Image>();
    // The sprite is moved last, after its name, size and pivot have been read.
    image.Sprite = std::move(sprite);
    image.Color = tint;
    // Pictures let taps through; ItemTile turns this back on for its face.
    image.RaycastTarget = false;
    return image;
}

std::shared_ptr<const engine::Sprite> IconOf(const ItemParams& params) {
    return ItemIcon::Find(ItemLooks::OfWarned(params).Sprite);
}

DropItem::Picture PictureOf(const ItemParams& params) {
    const auto look = ItemLooks::OfWarned(params);
    return {ItemIcon::Find(look.Sprite), look.Tint, ItemIcon::Find(look.Sprite + ":Ink")};
}

}  // namespace

std::shared_ptr<const engine::Sprite> ItemIcon::Find(const std::string& name) {
    const auto atlas = engine::SpriteAtlas::Load(ItemLooks::Atlas);
    return atlas ? atlas->Find(name) : nullptr;
}

void ItemIcon::Build(engine::Transform& parent, const ItemParams& params, float size) {
    const auto look = ItemLooks::OfWarned(params);
    // A size of 100 gives a scale of 100 / 80 = 1.25.
    Layers(parent, look.Sprite, size / PictureBox, look.Tint);
}

engine::Image* ItemIcon::Layers(engine::Transform& parent, const std::string& sprite, float scale, engine::Color tint) {
    engine::Image* image = nullptr;
    if (auto base = Find(sprite)) image = &IconLayer(parent, std::move(base), scale, tint);
    // White leaves the ink's colours as they are. A missing ink does not change the result, which
    // is the base's image alone.
    if (auto ink = Find(sprite + ":Ink")) IconLayer(parent, std::move(ink), scale, {1, 1, 1, 1});
    return image;
}

void ItemIcon::Install() {
    Bag::FindIcon = IconOf;
    DropItem::FindPicture = PictureOf;
}

}  // namespace thornvale
