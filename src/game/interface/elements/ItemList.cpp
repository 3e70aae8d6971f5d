/*
 * Lays out item tiles in a grid and refills it on demand. Grid makes the bare grid, Scrolling
 * wraps one in a viewport, and both return the grid object that the caller later passes to Show.
 */
#include "game/interface/elements/ItemList.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/common/Extensions.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {

engine::GameObject& ItemList::Grid(engine::Transform& parent) {
    auto& grid = Style::Element(parent, "Grid", {0.5f, 1}, {0, 0});
    // Anchored to both top corners, the grid takes its width from the parent, while FitHeight
    // below sets its height.
    Style::Place(grid, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.CellSize = {ItemTile::Size, ItemTile::Size};
    layout.Spacing = {Spacing, Spacing};
    layout.Padding = engine::Padding::All(Spacing / 2);
    layout.FitHeight = true;
    return grid;
}

engine::GameObject& ItemList::Scrolling(engine::Transform& parent, const std::string& name, float left, float right,
                                        float top, float bottom) {
    auto& viewport = Style::Fill(parent, name);
    viewport.GetComponent<engine::RectTransform>()->Stretch(left, right, top, bottom);
    // Drags on the gaps between tiles scroll too.
    viewport.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    auto& list = viewport.AddComponent<engine::ScrollList>();
    auto& grid = Grid(viewport.GetTransform());
    // The list scrolls the grid, so the grid must exist before it is set as Content.
    list.Content = *grid.GetComponent<engine::RectTransform>();
    return grid;
}

void ItemList::Show(engine::GameObject& grid, const std::vector<ItemPtr>& items, const ItemPtr& selected,
                    const OnTap& onTap) {
    // The old tiles go first, so each call replaces the whole list.
    Extensions::Clear(grid.GetTransform());
    // Items must not be null, as each is dereferenced. Selection compares pointers, so an equal
    // but separate item is not rimmed. The tap action copies onTap and the item because it
    // outlives this call.
    for (const auto& item : items)
        ItemTile::Build(grid.GetTransform(), *item, item == selected, [onTap, item] { onTap(item); });
}

}  // namespace thornvale
