#include "game/interface/elements/ItemsViewBuilder.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

constexpr float Heading = 80;
constexpr float WornHeight = Heading + 2 * ItemTile::Size + 3 * 14;

engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

engine::GameObject& Grid(engine::Transform& parent) {
    auto& grid = Style::Element(parent, "Grid", {0.5f, 1}, {0, 0});
    auto& rect = Rect(grid);
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {0, 0};
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.CellSize = {ItemTile::Size, ItemTile::Size};
    layout.Spacing = {14, 14};
    layout.Padding = engine::Padding::All(7);
    layout.FitHeight = true;
    return grid;
}

void Title(engine::Transform& parent, const char* key, float top) {
    auto& heading = Style::Label(parent, "Heading", key, Style::BodySize, {0, 1}, {0, Heading}, Style::TitleGold);
    auto& rect = Rect(heading.GetGameObject());
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0, 1};
    rect.SizeDelta = {-2 * Style::PanelPad, Heading};
    heading.GetTransform().LocalPosition = {Style::PanelPad, -top, 0};
    heading.Alignment = engine::TextAlignment::Left;
    heading.Bold = true;
}

}  // namespace

InventoryView& ItemsViewBuilder::Build(engine::Transform& area) {
    auto& box = Style::Panel(area, "Items", {0.5f, 0.5f}, {0, 0});
    Rect(box).Stretch();
    auto& view = box.AddComponent<InventoryView>();
    auto& inner = box.GetTransform();

    Title(inner, "Inventory.Worn", 16);
    auto& worn = Style::Fill(inner, "Worn");
    auto& wornRect = Rect(worn);
    wornRect.AnchorMin = {0, 1};
    wornRect.AnchorMax = {1, 1};
    wornRect.Pivot = {0.5f, 1};
    wornRect.SizeDelta = {-48, WornHeight - Heading};
    worn.GetTransform().LocalPosition = {0, -(16 + Heading), 0};
    view.EquippedGrid = Grid(worn.GetTransform());

    Title(inner, "Inventory.Stash", 16 + WornHeight);
    auto& viewport = Style::Fill(inner, "Stash");
    Rect(viewport).Stretch(24, 24, 16 + WornHeight + Heading, 24);
    viewport.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    auto& list = viewport.AddComponent<engine::ScrollList>();
    auto& grid = Grid(viewport.GetTransform());
    list.Content = Rect(grid);
    view.StashGrid = grid;
    return view;
}

}  // namespace thornvale
