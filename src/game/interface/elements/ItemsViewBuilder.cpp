/*
 * Lays out two sections from the top of the area down: the worn items at a fixed height, then the
 * stash in the space that is left. Both grids are created empty and handed to the InventoryView.
 * The offsets are added up by hand, so changing one height moves what stands below it.
 */
#include "game/interface/elements/ItemsViewBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

constexpr float Heading = 80;
// 80 + 2 * 120 + 3 * 14 = 362: the heading, two rows of tiles and their spacing.
constexpr float WornHeight = Heading + 2 * ItemTile::Size + 3 * ItemList::Spacing;

engine::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

void Title(engine::Transform& parent, const char* key, float top) {
    auto& heading = Style::Label(parent, "Heading", key, Style::BodySize, {0, 1}, {0, Heading}, Style::TitleGold);
    auto& rect = RectOf(heading.GetGameObject());
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0, 1};
    // The anchors span the parent's width, so the negative x is what is taken off it, one PanelPad
    // on each side.
    rect.SizeDelta = {-2 * Style::PanelPad, Heading};
    // y runs upwards, so a distance down from the top is negated.
    heading.GetTransform().LocalPosition = {Style::PanelPad, -top, 0};
    heading.Alignment = engine::TextAlignment::Left;
    heading.Bold = true;
}

}  // namespace

InventoryView& ItemsViewBuilder::Build(engine::Transform& area) {
    auto& box = Style::Panel(area, "Items", {0.5f, 0.5f}, {0, 0});
    RectOf(box).Stretch();
    auto& view = box.AddComponent<InventoryView>();
    auto& inner = box.GetTransform();

    Title(inner, "Inventory.Worn", 16);
    auto& worn = Style::Fill(inner, "Worn");
    auto& wornRect = RectOf(worn);
    wornRect.AnchorMin = {0, 1};
    wornRect.AnchorMax = {1, 1};
    wornRect.Pivot = {0.5f, 1};
    // The 48 taken off matches the stash's insets of 24 on each side. Two rows need 7 + 120 + 14 +
    // 120 + 7 = 268 of the 282 here.
    wornRect.SizeDelta = {-48, WornHeight - Heading};
    worn.GetTransform().LocalPosition = {0, -(16 + Heading), 0};
    view.EquippedGrid = ItemList::Grid(worn.GetTransform());

    Title(inner, "Inventory.Stash", 16 + WornHeight);
    // The stash heading starts at 16 + 362 = 378 and its viewport 80 lower, at 458.
    view.StashGrid = ItemList::Scrolling(inner, "Stash", 24, 24, 16 + WornHeight + Heading, 24);
    return view;
}

}  // namespace thornvale
