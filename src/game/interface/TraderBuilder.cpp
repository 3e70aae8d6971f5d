/*
 * Assembles the trader screen as a tree of UI objects and wires it up. The Trader component sits
 * on the root and the visible parts hang from its panel; a ShopView on the body holds the two
 * grids, the purses and the buy and sell buttons. Input takes two paths: the filters call the
 * Trader directly, while the buy and sell buttons call the ShopView, which reports back through
 * the callbacks set at the end of Build. Listeners that need either component reach it through a
 * handle and check it at each call.
 */
#include "game/interface/TraderBuilder.h"

#include <string>

#include "engine/core/Localization.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ToggleGroup.h"
#include "game/interface/Bind.h"
#include "game/interface/Icons.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/HeroStatsBuilder.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"
#include "game/interface/elements/RoundedBox.h"
#include "game/interface/elements/ShopView.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr float TraderTopBar = 150;
// Shared by the statistics, the preview, the left margin of the body and the width and offset of
// the footer, so changing it moves all of them together.
constexpr float SideWidth = 560;
constexpr float StatsHeight = 260;
constexpr float Header = 84;
constexpr float Footer = 150;
constexpr float ChoiceWidth = 176;
constexpr int ChoiceTextSize = 30;
constexpr int Grades = 5;
constexpr int HeaderSize = 34;
constexpr float HeaderPad = 30;

// A list under a heading with its purse: a scrolling grid of tiles.
struct ListParts {
    engine::GameObject& Grid;
    engine::Text& Purse;
};

// Fills the whole of `area`, so the caller sets the list's size through the area it passes. The
// heading and the purse share the strip at the top; the purse starts empty and is handed back with
// the grid for the shop to use. Both references point into the tree under `area` and last no
// longer than those objects.
ListParts BuildList(engine::Transform& area, const std::string& name, const std::string& key) {
    auto& box = Style::Panel(area, name, {0.5f, 0.5f}, {0, 0});
    box.GetComponent<engine::RectTransform>()->Stretch();
    auto& heading = Style::Label(box.GetTransform(), "Heading", key, HeaderSize, {0, 1}, {0, Header}, Style::TitleGold);
    // The anchors span the full width, so the size is relative to it: -2 * 30 makes the heading 60
    // narrower than the box, and the offset of 30 puts half of that on each side.
    Style::Place(heading.GetGameObject(), {0, 1}, {1, 1}, {0, 1}, {-2 * HeaderPad, Header}, {HeaderPad, -12});
    heading.Wrap = false;
    heading.Alignment = engine::TextAlignment::Left;
    heading.Bold = true;
    // A size below the heading's, so a narrow list still has room for both.
    auto& purse =
        Style::Label(box.GetTransform(), "Purse", "", HeaderSize - 4, {1, 1}, {140, Header}, Style::TitleGold);
    Style::Place(purse.GetGameObject(), {1, 1}, {1, 1}, {1, 1}, {140, Header}, {-HeaderPad, -12});
    purse.Alignment = engine::TextAlignment::Right;
    purse.Wrap = false;
    purse.Bold = true;
    // The shop writes the figures before the coin.
    purse.InlineSprites = {Icons::Button("Coin")};

    auto& grid = ItemList::Scrolling(box.GetTransform(), "Scroll", 20, 20, Header, 20);
    return {grid, purse};
}

engine::Button& SmallButton(engine::Transform& parent, const std::string& name, const std::string& key, float width,
                            Style::ButtonKind kind = Style::ButtonKind::Secondary) {
    auto& button = Style::Button(parent, name, key, kind, {0.5f, 0.5f}, {width, Style::ButtonHeight});
    for (auto* child : button.TargetGraphic->GetTransform().Children())
        if (auto* text = child->GetGameObject().GetComponent<engine::Text>()) text->FontSize = ChoiceTextSize;
    return button;
}

// The type choices and the grade button, which steps through any grade, A, B, ... and back.
void BuildFilters(engine::Transform& bar, Trader& trader) {
    const engine::Handle<Trader> self(trader);
    auto& row = Style::Row(bar, "Filters", {4 * ChoiceWidth + 3 * 12 + 24 + 240, Style::ButtonHeight}, 12);
    Style::Place(row.GetGameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                 {4 * ChoiceWidth + 3 * 12 + 24 + 240, Style::ButtonHeight}, {-Style::Gap, 0});
    auto& group = row.GetGameObject().AddComponent<engine::ToggleGroup>();
    const struct {
        const char* Name;
        const char* Key;
        const char* Type;
    } types[] = {{"AllTypes", "Trader.All", ""},
                 {"Weapon", "Trader.Weapons", "Weapon"},
                 {"Armor", "Trader.Armour", "Armor"},
                 {"Supply", "Trader.Supplies", "Supply"}};
    for (const auto& type : types) {
        auto& toggle =
            Style::Choice(row.GetTransform(), type.Name, "", {0.5f, 0.5f}, {ChoiceWidth, Style::ButtonHeight}, group);
        for (auto* child : toggle.GetTransform().Children())
            if (auto* text = child->GetGameObject().GetComponent<engine::Text>()) {
                text->FontSize = ChoiceTextSize;
                child->GetGameObject().AddComponent<LocalizedText>(type.Key);
            }
        toggle.SetIsOnWithoutNotify(std::string(type.Type).empty());
        // Choosing another type also switches the old one off, so only the change to on is acted
        // on. An empty name is the choice without a type filter.
        toggle.OnValueChanged.AddListener([self, name = std::string(type.Type)](bool on) {
            auto* screen = self.Get();
            if (!screen || !on) return;
            if (name.empty()) screen->UnsetTypeFilter();
            else screen->SetTypeFilter(name);
        });
    }
    Style::Element(row.GetTransform(), "Gap", {0.5f, 0.5f}, {12, 10});
    auto& grade = SmallButton(row.GetTransform(), "GradeButton", "", 240);
    engine::Text* caption = nullptr;
    for (auto* child : grade.TargetGraphic->GetTransform().Children())
        if (auto* text = child->GetGameObject().GetComponent<engine::Text>()) caption = text;
    // Shared because the lambdas hold copies of what they capture: the click handler advances the
    // same number that `show` reads.
    auto shown = std::make_shared<int>(-1);
    // Turns the number into a caption: -1 reads as any grade, and 2 as 'A' + 2, which is C. It
    // needs the caption found above to exist.
    auto show = [caption, shown] {
        caption->SetText(engine::Localization::Format(engine::Localization::Localize("Trader.Grade"),
                                                      *shown < 0 ? engine::Localization::Localize("Trader.AnyGrade")
                                                                 : std::string(1, static_cast<char>('A' + *shown))));
    };
    show();
    // Steps -1, 0, 1, 2, 3, 4 and back to -1, since 4 + 1 is not below Grades. The number moves on
    // only while the screen still exists, and the caption is rewritten last, from the new value.
    grade.OnClick.AddListener([self, shown, show] {
        auto* screen = self.Get();
        if (!screen) return;
        *shown = *shown + 1 < Grades ? *shown + 1 : -1;
        if (*shown < 0) screen->UnsetGradeFilter();
        else screen->SetGradeFilter(*shown);
        show();
    });
}

}  // namespace

// Makes the root and its Trader first, because the filters and the callbacks need it, and hands it
// the shop last, when the grids and buttons are in place.
Trader& TraderBuilder::Build(const ScreenFrame& frame, BaseInterface& returnTo) {
    auto& root = Style::Fill(frame.Screens, "Trader");
    auto& trader = root.AddComponent<Trader>();
    trader.Fade = frame.Blackout;
    trader.ReturnTo = returnTo;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    panel.SetActive(false);
    trader.Panel = panel;
    panel.AddComponent<engine::Image>().Color = Style::Ink;
    auto& screen = panel.GetTransform();

    auto& bar = Style::Fill(screen, "TopBar");
    Style::Place(bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, TraderTopBar}, {0, 0});
    auto& back = Style::Button(bar.GetTransform(), "BackButton", "Common.Back", Style::ButtonKind::Secondary, {0, 0.5f},
                               {240, Style::ButtonHeight});
    back.GetTransform().LocalPosition = {120 + Style::Gap, 0, 0};
    back.OnClick.AddListener([] { Navigator::Instance->Back(); });
    BuildFilters(bar.GetTransform(), trader);

    auto& stats = Style::Panel(screen, "Stats", {0, 1}, {SideWidth, StatsHeight});
    Style::Place(stats, {0, 1}, {0, 1}, {0, 1}, {SideWidth, StatsHeight}, {Style::Gap, -TraderTopBar});
    trader.HeroState = HeroStatsBuilder::Build(stats.GetTransform(), true);

    auto& previewBox = Style::Panel(screen, "Preview", {0, 0}, {SideWidth, 0});
    // Takes the height left over by the top bar and the statistics: 150 + 260 = 410 and two gaps
    // are subtracted, one gap below the preview and one between it and the statistics.
    Style::Place(previewBox, {0, 0}, {0, 1}, {0, 0}, {SideWidth, -(TraderTopBar + StatsHeight + 2 * Style::Gap)},
                 {Style::Gap, Style::Gap});
    auto& preview = previewBox.AddComponent<CharacterPreview>();
    auto& worn = Style::Label(previewBox.GetTransform(), "Heading", "Inventory.Worn", HeaderSize, {0, 1}, {0, Header},
                              Style::TitleGold);
    Style::Place(worn.GetGameObject(), {0, 1}, {1, 1}, {0, 1}, {-2 * HeaderPad, Header}, {HeaderPad, -12});
    worn.Alignment = engine::TextAlignment::Left;
    worn.Bold = true;
    auto& stand = Style::Fill(previewBox.GetTransform(), "Stand");
    stand.GetComponent<engine::RectTransform>()->Stretch(HeaderPad, HeaderPad, Header, HeaderPad);
    preview.Stand = stand;
    preview.View = engine::CharacterView::Right;
    trader.Dummy = preview;

    auto& body = Style::Fill(screen, "Body");
    body.GetComponent<engine::RectTransform>()->Stretch(SideWidth + 2 * Style::Gap, Style::Gap, TraderTopBar, Footer);
    auto& left = Style::Fill(body.GetTransform(), "TraderSide");
    // Each side takes half of the body less half a gap and keeps to its outer edge, which leaves
    // one whole gap in the middle.
    Style::Place(left, {0, 0}, {0.5f, 1}, {0, 0.5f}, {-Style::Gap * 0.5f, 0}, {0, 0});
    auto& right = Style::Fill(body.GetTransform(), "BagSide");
    Style::Place(right, {0.5f, 0}, {1, 1}, {1, 0.5f}, {-Style::Gap * 0.5f, 0}, {0, 0});
    auto traderList = BuildList(left.GetTransform(), "Stock", "Trader.Title");
    auto bagList = BuildList(right.GetTransform(), "Bag", "Trader.Bag");

    auto& shop = body.AddComponent<ShopView>();
    shop.TraderGrid = traderList.Grid;
    shop.BagGrid = bagList.Grid;
    shop.TraderPurse = traderList.Purse;
    shop.BagPurse = bagList.Purse;

    auto& footer = Style::Fill(screen, "Footer");
    // Lines up with the body: taking 560 and three gaps off the width, and shifting the centre
    // right by half the sum of 560 and one gap, puts the left edge at 560 plus two gaps and the
    // right edge one gap from the screen's.
    Style::Place(footer, {0, 0}, {1, 0}, {0.5f, 0}, {-(SideWidth + 3 * Style::Gap), Footer},
                 {(SideWidth + Style::Gap) * 0.5f, 0});
    auto& selected = Style::Label(footer.GetTransform(), "Selected", "", Style::BodySize, {0, 0.5f}, {0, Footer});
    // Leaves 340 free on the right: 300 for the button and 40 between.
    Style::Place(selected.GetGameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {-340, 0}, {0, 0});
    selected.Alignment = engine::TextAlignment::Left;
    selected.MaxLines = 2;
    shop.SelectedName = selected;
    const engine::Handle<ShopView> view(shop);
    // Both buttons are given the same size and place, at the right end of the footer; the name
    // decides which of the shop's two slots and which action each one gets.
    for (const auto& [name, key] : {std::pair{"BuyButton", "Trader.Buy"}, std::pair{"SellButton", "Trader.Sell"}}) {
        auto& button = Style::Button(footer.GetTransform(), name, key, Style::ButtonKind::Primary, {1, 0.5f},
                                     {300, Style::ButtonHeight});
        button.GetTransform().LocalPosition = {-150, 0, 0};
        const bool buying = std::string(name) == "BuyButton";
        (buying ? shop.BuyButton : shop.SellButton) = button;
        button.OnClick.AddListener([view, buying] {
            if (auto* s = view.Get()) buying ? s->Buy() : s->Sell();
        });
    }

    const engine::Handle<Trader> self(trader);
    shop.OnRefresh = [self](const ItemPtr& item) {
        if (auto* open = self.Get()) open->OnRefresh(item);
    };
    shop.OnBuy = [](const ItemPtr& item) { Events::Event("BuyItem", "Item", item->Id); };
    shop.OnSell = [](const ItemPtr& item) { Events::Event("SellItem", "Item", item->Id); };
    trader.ShopBase = shop;
    return trader;
}

}  // namespace thornvale
