/*
 * Lays out the level-reward panel as one column and connects its parts to the LevelReward
 * component. The captions start empty, and the two rows are handed over as functions, so the
 * content arrives only when LevelReward::Initialize sets the texts and calls them. Each row keeps
 * a handle to its layout and widens it to suit the items it is given.
 */
#include "game/interface/LevelRewardBuilder.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/StackLayout.h"
#include "game/interface/Bind.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

constexpr engine::Vector2 RewardPanelSize{1000, 720};
// The panel's width less the padding on both sides; the headings, captions and rows share it.
constexpr float RewardRowWidth = RewardPanelSize.x - 2 * Style::PanelPad;

// A heading over a row of item tiles that scrolls sideways when they do not fit; the returned
// function fills the row. A tap on a tile names its item.
std::function<void(const std::vector<ItemPtr>&)> ItemRow(engine::Transform& column, const std::string& name,
                                                         const std::string& key) {
    Style::Label(column, name + "Heading", key, Style::SmallSize, {0.5f, 0.5f}, {RewardRowWidth, 40}, Style::Muted);
    auto& viewport = Style::Element(column, name, {0.5f, 0.5f}, {RewardRowWidth, ItemTile::Size});
    // Drags on the gaps between tiles scroll too.
    viewport.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    auto& list = viewport.AddComponent<engine::ScrollList>();
    list.Horizontal = true;
    list.Vertical = false;
    auto& row = Style::Row(viewport.GetTransform(), "Items", {RewardRowWidth, ItemTile::Size}, ItemList::Spacing);
    // Tied to the left edge, so a row that outgrows the viewport extends to the right, where
    // scrolling reaches it.
    Style::Place(row.GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {RewardRowWidth, ItemTile::Size}, {0, 0});
    list.Content = *row.GetGameObject().GetComponent<engine::RectTransform>();
    // The function may outlive the row, so it holds a handle and does nothing once the layout is
    // gone.
    return [row = engine::Handle<engine::StackLayout>(row)](const std::vector<ItemPtr>& items) {
        auto* layout = row.Get();
        if (!layout) return;
        // At least the viewport's width, so a short row stays centred.
        const auto count = static_cast<float>(items.size());
        // Gaps lie only between tiles: three tiles take three sizes and two spacings. The max
        // keeps an empty list at width 0 instead of minus one spacing.
        const float width = count * ItemTile::Size + std::max(count - 1, 0.0f) * ItemList::Spacing;
        // Set on every call, so a shorter list also shrinks a row that an earlier one had widened.
        layout->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta.x = std::max(RewardRowWidth, width);
        ItemList::Show(layout->GetGameObject(), items, nullptr,
                       [](const ItemPtr& item) { LevelReward::ShowItemName(*item); });
    };
}

}  // namespace

LevelReward& LevelRewardBuilder::Build(const ScreenFrame& frame) {
    auto& screen = ModalScreen::Create<LevelReward>(frame.Screens, "LevelReward");
    auto& box = ModalScreen::FramedPanel(screen, RewardPanelSize).GetTransform();
    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap * 0.75f).GetTransform();

    auto& caption =
        Style::Label(column, "Caption", "", Style::HeadingSize, {0.5f, 0.5f}, {RewardRowWidth, 84}, Style::TitleGold);
    caption.Bold = true;
    screen.Caption = caption;
    screen.ExpText = Style::Label(column, "Exp", "", Style::BodySize, {0.5f, 0.5f}, {RewardRowWidth, 52}, Style::Cream);
    // Initialize calls these two after the bonus is applied, so the tiles show the final counts.
    screen.Reward = ItemRow(column, "Reward", "LevelReward.Reward");
    screen.Collected = ItemRow(column, "Collected", "LevelReward.Collected");
    // The button gets a handle to the screen rather than a bare reference.
    Bind(Style::Button(column, "ContinueButton", "LevelReward.Continue", Style::ButtonKind::Primary, {0.5f, 0.5f},
                       Style::ButtonSize),
         engine::Handle<LevelReward>(screen), &LevelReward::Continue);
    return screen;
}

}  // namespace thornvale
