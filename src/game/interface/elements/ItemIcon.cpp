#include "game/interface/elements/ItemIcon.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ItemLooks.h"
#include "game/battle/Bag.h"
#include "game/battle/DropItem.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

void Layer(engine::Transform& parent, const char* name, std::shared_ptr<const engine::Sprite> sprite, float scale,
           engine::Color tint) {
    const auto size = sprite->WorldSize() * (engine::Canvas::ReferencePixelsPerUnit * scale);
    auto& object = Style::Element(parent, name, {0.5f, 0.5f}, {size.x, size.y});
    object.GetComponent<engine::RectTransform>()->Pivot = sprite->Pivot;
    auto& image = object.AddComponent<engine::Image>();
    image.Sprite = std::move(sprite);
    image.Color = tint;
    image.RaycastTarget = false;
}

std::shared_ptr<const engine::Sprite> PictureOf(const ItemParams& params) {
    return ItemIcon::Find(ItemLooks::OfWarned(params).Sprite);
}

}  // namespace

std::shared_ptr<const engine::Sprite> ItemIcon::Find(const std::string& name) {
    const auto atlas = engine::SpriteAtlas::Load(ItemLooks::Atlas);
    return atlas ? atlas->Find(name) : nullptr;
}

void ItemIcon::Build(engine::Transform& parent, const ItemParams& params, float size) {
    const auto look = ItemLooks::OfWarned(params);
    const float scale = size / PictureBox;
    if (auto base = Find(look.Sprite)) Layer(parent, "Picture", std::move(base), scale, look.Tint);
    if (auto ink = Find(look.Sprite + ":Ink")) Layer(parent, "Ink", std::move(ink), scale, {1, 1, 1, 1});
}

void ItemIcon::Install() {
    Bag::FindIcon = PictureOf;
    DropItem::FindSprite = PictureOf;
}

}  // namespace thornvale
