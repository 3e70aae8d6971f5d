/*
 * Puts the strip and its bag on one object and joins them in a loop: a tap goes from the strip to
 * the bag's Consume, and the bag's Equipment callback hands the equipped list back to Show. Each
 * side holds the other by handle and does nothing once it is gone.
 */
#include "game/interface/elements/ItemStripBuilder.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/StackLayout.h"
#include "game/battle/Bag.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {

ItemStrip& ItemStripBuilder::Build(engine::Transform& canvas) {
    // Six tiles and the five gaps between them: 6 * 120 + 5 * 14 = 790.
    constexpr float Width = ItemStrip::Slots * ItemTile::Size + (ItemStrip::Slots - 1) * ItemList::Spacing;
    auto& row = Style::Row(canvas, "ItemStrip", {Width, ItemTile::Size}, ItemList::Spacing);
    // With fewer than six stacks the tiles stay at the left.
    row.Alignment = engine::StackAlignment::Start;
    Style::Place(row.GetGameObject(), {0, 1}, {0, 1}, {0, 1}, {Width, ItemTile::Size}, {Margin, -Margin});
    auto& object = row.GetGameObject();
    auto& strip = object.AddComponent<ItemStrip>();
    strip.Row = object;
    auto& bag = object.AddComponent<Bag>();
    strip.OnTap = [bag = engine::Handle<Bag>(bag)](const ItemPtr& item) {
        if (auto* eater = bag.Get()) eater->Consume(item);
    };
    bag.Equipment = [shown = engine::Handle<ItemStrip>(strip)](const std::vector<ItemPtr>& equipped) {
        if (auto* live = shown.Get()) live->Show(equipped);
    };
    return strip;
}

}  // namespace thornvale
