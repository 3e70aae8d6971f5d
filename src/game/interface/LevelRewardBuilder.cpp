#include "game/interface/LevelRewardBuilder.h"

#include <algorithm>

#include "game/interface/Bind.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

constexpr engine::Vector2 PanelSize{1000, 720};
constexpr float RowWidth = PanelSize.x - 2 * Style::PanelPad;
constexpr std::size_t CellsShown = 6;

// A heading over a row of item tiles; the returned function fills the row. A tap on a tile names
// its item.
std::function<void(const std::vector<ItemPtr>&)> ItemRow(engine::Transform& column, const std::string& name,
                                                         const std::string& key) {
    Style::Label(column, name + "Heading", key, Style::SmallSize, {0.5f, 0.5f}, {RowWidth, 40}, Style::Muted);
    auto& row = Style::Row(column, name, {RowWidth, ItemTile::Size}, ItemList::Spacing);
    return [row = engine::Handle<engine::StackLayout>(row)](const std::vector<ItemPtr>& items) {
        auto* layout = row.Get();
        if (!layout) return;
        const std::vector<ItemPtr> shown(items.begin(), items.begin() + std::min(items.size(), CellsShown));
        ItemList::Show(layout->GetGameObject(), shown, nullptr,
                       [](const ItemPtr& item) { LevelReward::ShowItemName(*item); });
    };
}

}  // namespace

LevelReward& LevelRewardBuilder::Build(const ScreenFrame& frame) {
    auto& screen = ModalScreen::Create<LevelReward>(frame.Screens, "LevelReward");
    auto& box = ModalScreen::FramedPanel(screen, PanelSize).GetTransform();
    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap * 0.75f).GetTransform();

    auto& caption =
        Style::Label(column, "Caption", "", Style::HeadingSize, {0.5f, 0.5f}, {RowWidth, 84}, Style::TitleGold);
    caption.Bold = true;
    screen.Caption = caption;
    screen.ExpText = Style::Label(column, "Exp", "", Style::BodySize, {0.5f, 0.5f}, {RowWidth, 52}, Style::Cream);
    screen.Reward = ItemRow(column, "Reward", "LevelReward.Reward");
    screen.Collected = ItemRow(column, "Collected", "LevelReward.Collected");
    Bind(Style::Button(column, "ContinueButton", "LevelReward.Continue", Style::ButtonKind::Primary, {0.5f, 0.5f},
                       Style::ButtonSize),
         engine::Handle<LevelReward>(screen), &LevelReward::Continue);
    return screen;
}

}  // namespace thornvale
