/*
 * Puts together the quests screen's object tree and hands its live parts to the Quests component
 * through handles, so the entries, texts and reward tiles can be filled in later. The root carries
 * the component and stays active, while everything visible hangs under an inactive panel. Sizes
 * are worked out from the board inwards: the list and the details share one top edge and one
 * height, and the description gets what the portrait and the reward block leave. QuestsButton is
 * not set here; the caller fills it from the map.
 */
#include "game/interface/QuestsBuilder.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ToggleGroup.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr Vector2 BoardSize{1280, 900};
constexpr float HeadingHeight = 110;
constexpr float ListWidth = 520;
// Three margins of 0.75 PanelPad come off the width: left of the list, between list and details,
// and right of the details. That leaves 760 - 2.25 * PanelPad.
constexpr float DetailsWidth = BoardSize.x - ListWidth - 3 * Style::PanelPad * 0.75f;
constexpr float AvatarSide = 190;
// The reward: its heading beside the button that takes it, its tiles under them.
constexpr float RewardHeight = Style::ButtonHeight + 16 + ItemTile::Size;
constexpr float BodyTop = Style::PanelPad * 0.5f + HeadingHeight;
constexpr float DetailsHeight = BoardSize.y - BodyTop - Style::PanelPad * 0.75f;
constexpr float RewardButtonWidth = 400;

engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// A text hung from the top-left corner of the details, `top` below it.
engine::Text& TopLabel(engine::Transform& parent, const char* name, int size, Vector2 area, Vector2 at,
                       engine::Color color) {
    // Made with an empty key because its text depends on the selected quest. Place then pins
    // anchors and pivot to the top-left corner, so `at` is the label's own corner and going down
    // means a negative y.
    auto& text = Style::Label(parent, name, "", size, {0, 1}, area, color);
    Style::Place(text.GetGameObject(), {0, 1}, {0, 1}, {0, 1}, area, at);
    text.Alignment = engine::TextAlignment::Left;
    return text;
}

}  // namespace

Quests& QuestsBuilder::Build(const ScreenFrame& frame, BaseInterface& returnTo) {
    auto& root = Style::Fill(frame.Screens, "Quests");
    auto& quests = root.AddComponent<Quests>();
    quests.Fade = frame.Blackout;
    quests.ReturnTo = returnTo;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    panel.SetActive(false);
    quests.Panel = panel;

    auto& board = Style::Panel(panel.GetTransform(), "Board", {0.5f, 0.5f}, BoardSize).GetTransform();
    auto& heading = Style::Label(board, "Heading", "Quests.Title", Style::HeadingSize, {0.5f, 1},
                                 {BoardSize.x - 400, HeadingHeight}, Style::TitleGold);
    heading.GetTransform().LocalPosition = {0, -Style::PanelPad * 0.5f - HeadingHeight * 0.5f, 0};
    heading.Bold = true;
    // The navigator is looked up at the click, not captured, so the listener holds no reference
    // that could go stale.
    Style::CloseButton(board).OnClick.AddListener([] {
        if (Navigator::Instance) Navigator::Instance->Back();
    });

    // The list: one column of entries, scrolling when they are more than the board holds.
    auto& viewport = Style::Element(board, "List", {0, 1}, {ListWidth, 0});
    // The anchors stretch over the board's full height, so the height given is a difference from
    // the parent's: 900 + (DetailsHeight - 900) = DetailsHeight. Details is placed the same way
    // from the right edge.
    Style::Place(viewport, {0, 0}, {0, 1}, {0, 1}, {ListWidth, DetailsHeight - BoardSize.y},
                 {Style::PanelPad * 0.75f, -BodyTop});
    auto& inset = viewport.AddComponent<RoundedBox>();
    inset.Color = Style::PanelInset;
    inset.CornerRadius = Style::CornerRadius;
    auto& list = viewport.AddComponent<engine::ScrollList>();
    list.Vertical = true;
    list.Horizontal = false;
    auto& grid = Style::Element(viewport.GetTransform(), "Grid", {0.5f, 1}, {0, 0});
    // Stretched across the viewport's top edge with no extra width, the grid is as wide as the
    // list. Its pivot is at the top, so the height that FitHeight sets grows downwards and the
    // first entry stays in place.
    auto& gridRect = Rect(grid);
    gridRect.AnchorMin = {0, 1};
    gridRect.AnchorMax = {1, 1};
    gridRect.Pivot = {0.5f, 1};
    gridRect.SizeDelta = {0, 0};
    auto& layout = grid.AddComponent<engine::GridLayout>();
    // An entry of 480 plus 10 of padding on each side takes 500 of the 520, so a second column
    // never fits.
    layout.CellSize = Quests::EntrySize;
    layout.Spacing = {12, 12};
    layout.Padding = engine::Padding::All(10);
    layout.FitHeight = true;
    grid.AddComponent<engine::ToggleGroup>();
    list.Content = gridRect;
    quests.QuestGrid = grid;

    // The selected quest.
    auto& details = Style::Element(board, "Details", {1, 1}, {DetailsWidth, 0});
    Style::Place(details, {1, 0}, {1, 1}, {1, 1}, {DetailsWidth, DetailsHeight - BoardSize.y},
                 {-Style::PanelPad * 0.75f, -BodyTop});
    details.SetActive(false);
    quests.Details = details;
    auto& side = details.GetTransform();
    auto& portrait = Style::Element(side, "Portrait", {0, 1}, {AvatarSide, AvatarSide});
    Style::Place(portrait, {0, 1}, {0, 1}, {0, 1}, {AvatarSide, AvatarSide}, {0, 0});
    auto& frameBox = portrait.AddComponent<RoundedBox>();
    frameBox.Color = Style::PanelInset;
    frameBox.CornerRadius = Style::CornerRadius;
    frameBox.Outline = Style::PanelEdge;
    frameBox.OutlineWidth = 4;
    frameBox.RaycastTarget = false;
    quests.Avatar = Style::Fill(portrait.GetTransform(), "Avatar").AddComponent<CharacterAvatar>();

    const float besideWidth = DetailsWidth - AvatarSide - Style::Gap;
    auto& name = TopLabel(side, "QuestName", Style::HeadingSize - 12, {besideWidth, 130}, {AvatarSide + Style::Gap, 0},
                          Style::TitleGold);
    name.Bold = true;
    quests.QuestName = name;
    // Starts 136 down: the title's 130 and a gap of 6.
    quests.Author =
        TopLabel(side, "Author", Style::BodySize - 4, {besideWidth, 80}, {AvatarSide + Style::Gap, -136}, Style::Muted);
    // Runs from one Gap under the portrait to one Gap above the reward block, hence the two gaps
    // taken off its height.
    quests.Description = TopLabel(side, "Description", Style::BodySize - 6,
                                  {DetailsWidth, DetailsHeight - AvatarSide - RewardHeight - 2 * Style::Gap},
                                  {0, -AvatarSide - Style::Gap}, Style::Cream);

    auto& reward = Style::Element(side, "Reward", {0, 0}, {DetailsWidth, 0});
    // A strip along the bottom of the details: anchored to both sides, its width of 0 means the
    // parent's full width.
    Style::Place(reward, {0, 0}, {1, 0}, {0, 0}, {0, RewardHeight}, {0, 0});
    quests.Reward = reward;
    auto& rewardHeading = Style::Label(reward.GetTransform(), "Heading", "Quests.Reward", Style::BodySize, {0, 1},
                                       {DetailsWidth, Style::ButtonHeight}, Style::TitleGold);
    Style::Place(rewardHeading.GetGameObject(), {0, 1}, {0, 1}, {0, 1}, {DetailsWidth, Style::ButtonHeight}, {0, 0});
    rewardHeading.Alignment = engine::TextAlignment::Left;
    rewardHeading.Bold = true;
    auto& tiles = Style::Element(reward.GetTransform(), "Tiles", {0, 0}, {DetailsWidth, ItemTile::Size});
    // The strip is one tile high, and RewardHeight counts just that one row; a second row of tiles
    // would need both changed.
    Style::Place(tiles, {0, 0}, {1, 0}, {0, 0}, {0, ItemTile::Size}, {0, 0});
    auto& tilesLayout = tiles.AddComponent<engine::GridLayout>();
    tilesLayout.CellSize = {ItemTile::Size, ItemTile::Size};
    tilesLayout.Spacing = {12, 12};
    quests.RewardGrid = tiles;

    // A child of the details and not of Reward, so it can be hidden while the reward's tiles stay
    // visible.
    auto& take = Style::Button(side, "RewardButton", "Quests.TakeReward", Style::ButtonKind::Primary, {1, 0},
                               {RewardButtonWidth, Style::ButtonHeight});
    // The position is the button's centre: 200 left of the right edge and half a button below the
    // reward block's top, which lines it up with the heading.
    take.GetTransform().LocalPosition = {-RewardButtonWidth * 0.5f, RewardHeight - Style::ButtonHeight * 0.5f, 0};
    // A caption a size down: the button shares its row with the reward's heading.
    for (auto* child : take.TargetGraphic->GetTransform().Children())
        if (auto* caption = child->GetGameObject().GetComponent<engine::Text>())
            caption->FontSize = Style::BodySize - 2;
    take.GetGameObject().SetActive(false);
    quests.RewardButton = take;
    return quests;
}

}  // namespace thornvale
