/*
 * Assembles the inventory screen: a top bar, the hero's statistics on the left, and a body that
 * holds the items with the hero's preview and, in the same place, the skill tree. Build lays out
 * these areas and passes each part to the component that uses it, while the helpers make the skill
 * grid, the skill description and the view switch. The switch keeps two lists of objects, one for
 * each view, and Build fills them as the areas come into being. One HeroState panel is shared by
 * the Inventory and the SkillInfo, so it is built before either needs it.
 */
#include "game/interface/InventoryBuilder.h"

#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/GameParams.h"
#include "game/interface/Bind.h"
#include "game/interface/Icons.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/HeroStatsBuilder.h"
#include "game/interface/elements/ItemsViewBuilder.h"
#include "game/interface/elements/RoundedBox.h"
#include "game/interface/elements/SkillButton.h"
#include "game/interface/elements/SkillInfo.h"
#include "game/interface/elements/SkillTreeSwitch.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr float TopBar = 150;
constexpr float StatsWidth = 540;
constexpr float Cell = 120;
constexpr float CellGap = 14;
constexpr float InfoHeight = 390;
constexpr float InventoryIconSize = 130;
constexpr float PreviewWidth = 280;
constexpr float SwitchIcon = 72;

// Fills the parent except for the given margins, in the order left, right, top, bottom. The object
// must already have a RectTransform, as the pointer is used unchecked.
engine::RectTransform& Area(engine::GameObject& object, float left, float right, float top, float bottom) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.Stretch(left, right, top, bottom);
    return rect;
}

SkillButton& BuildSkillButton(engine::Transform& grid, const Skill& skill, engine::ToggleGroup& group) {
    auto& object = Style::Element(grid, engine::EnumName(skill.Id), {0.5f, 0.5f}, {Cell, Cell});
    auto& face = object.AddComponent<RoundedBox>();
    face.Color = Style::PanelInset;
    face.CornerRadius = Style::CornerRadius;
    face.Outline = Style::PlumEdge;
    face.OutlineWidth = 3;
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.TargetGraphic = face;
    auto& iconObject = Style::Fill(object.GetTransform(), "Icon");
    // A margin of 8 on each side leaves the icon 104 of the cell's 120 units.
    Area(iconObject, 8, 8, 8, 8);
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.Sprite = Icons::Skill(skill.Id);
    icon.PreserveAspect = true;
    // The icon lies over the toggle's face and must not take the taps meant for it.
    icon.RaycastTarget = false;
    auto& level = Style::Label(object.GetTransform(), "Level", "", Style::SmallSize, {0.5f, 0}, {Cell - 16, 40},
                               Style::TitleGold);
    level.GetTransform().LocalPosition = {0, 18, 0};
    level.Bold = true;
    level.OutlineWidth = 2;
    level.OutlineColor = Style::Ink;
    auto& on = Style::Fill(object.GetTransform(), "On");
    auto& ring = on.AddComponent<RoundedBox>();
    // The fill is fully transparent, so the ring marks the chosen skill by its outline alone and
    // the icon stays visible.
    ring.Color = {0, 0, 0, 0};
    ring.CornerRadius = Style::CornerRadius;
    ring.Outline = Style::TitleGold;
    ring.OutlineWidth = 7;
    ring.RaycastTarget = false;
    // As the checkmark, the ring follows the toggle's state and needs no code of its own in this
    // builder.
    toggle.Checkmark = ring;
    toggle.SetGroup(&group);

    // Added last, when the icon, the level text and the toggle it refers to exist.
    auto& button = object.AddComponent<SkillButton>();
    button.Skill = skill.Id;
    button.Icon = icon;
    button.LevelText = level;
    button.Toggle = toggle;
    return button;
}

// The grid of skills in a scrolling list, filling `area`.
std::vector<engine::Handle<SkillButton>> BuildSkillGrid(engine::Transform& area) {
    auto& viewport = Style::Fill(area, "Skills");
    auto& hit = viewport.AddComponent<RoundedBox>();
    hit.Color = Style::PanelInset;
    hit.CornerRadius = Style::CornerRadius;
    auto& list = viewport.AddComponent<engine::ScrollList>();
    // As many columns as the width holds.
    auto& grid = Style::Element(viewport.GetTransform(), "Grid", {0.5f, 1}, {0, 0});
    // Anchored to both upper corners, the grid takes the viewport's width. Its height starts at
    // zero and comes from FitHeight, so that the list has the true length of the rows to scroll.
    Style::Place(grid, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& gridRect = *grid.GetComponent<engine::RectTransform>();
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.CellSize = {Cell, Cell};
    layout.Spacing = {CellGap, CellGap};
    // Half a gap on each side makes n columns take exactly n * 134 units, 120 for the cell and 14
    // for spacing or padding. A width of 700 therefore holds five columns, which use 670.
    layout.Padding = engine::Padding::All(CellGap * 0.5f);
    layout.FitHeight = true;
    list.Content = gridRect;
    // One group for the whole grid, so a single skill is chosen at a time.
    auto& group = grid.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Handle<SkillButton>> buttons;
    // Each skill in the parameters gets a button, learned or not, in the order in which the
    // container yields them.
    for (const auto& [id, skill] : GameParams::Instance->Skills)
        buttons.emplace_back(BuildSkillButton(grid.GetTransform(), skill, group));
    return buttons;
}

// Fills in everything SkillInfo refers to except SkillButtons, which Build hands over afterwards.
SkillInfo& BuildSkillInfo(engine::Transform& area, HeroState& panel) {
    auto& box = Style::Panel(area, "SkillInfo", {0.5f, 0}, {0, InfoHeight});
    Style::Place(box, {0, 0}, {1, 0}, {0.5f, 0}, {0, InfoHeight}, {0, 0});
    auto& info = box.AddComponent<SkillInfo>();
    // The same panel that the Inventory refreshes, so learning a skill and changing equipment act
    // on one display.
    info.HeroState = panel;
    auto& inner = box.GetTransform();

    auto& iconObject = Style::Element(inner, "Icon", {0, 1}, {InventoryIconSize, InventoryIconSize});
    iconObject.GetTransform().LocalPosition = {Style::PanelPad + InventoryIconSize * 0.5f,
                                               -Style::PanelPad * 0.75f - InventoryIconSize * 0.5f, 0};
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    info.Icon = icon;

    // The name and the description both start here, to the right of the icon: the panel's padding,
    // the icon's 130 units and a gap.
    constexpr float TextLeft = Style::PanelPad + InventoryIconSize + Style::Gap;
    auto& name = Style::Label(inner, "Name", "", Style::HeadingSize * 3 / 4, {0, 1}, {0, 70}, Style::TitleGold);
    // The width is relative to the box, so the negative size takes off TextLeft on the left and
    // one padding on the right. The name keeps fitting whatever width the body has.
    Style::Place(name.GetGameObject(), {0, 1}, {1, 1}, {0, 1}, {-(TextLeft + Style::PanelPad), 70},
                 {TextLeft, -Style::PanelPad * 0.75f});
    name.Alignment = engine::TextAlignment::Left;
    name.Bold = true;
    name.MaxLines = 1;
    info.Name = name;

    auto& description = Style::Label(inner, "Description", "", Style::SmallSize + 2, {0, 1}, {0, 0});
    // The top margin repeats the name's own offset, then adds its height of 70 and 6 units of air.
    // The bottom margin ends where the row with the price and the learn button begins, so a change
    // of either neighbour has to be made here too.
    Area(description.GetGameObject(), TextLeft, Style::PanelPad, Style::PanelPad * 0.75f + 76,
         Style::ButtonHeight + Style::PanelPad * 0.5f);
    description.Alignment = engine::TextAlignment::Left;
    description.MaxLines = 4;
    info.Description = description;

    auto& price =
        Style::Label(inner, "Price", "", Style::BodySize, {0, 0}, {360, Style::ButtonHeight}, Style::TitleGold);
    // 180 is half the price's width of 360, which puts its left edge exactly at the padding. The
    // learn button does the same from the right with 160, half of 320.
    price.GetTransform().LocalPosition = {Style::PanelPad + 180, Style::PanelPad * 0.5f + Style::ButtonHeight * 0.5f,
                                          0};
    price.Alignment = engine::TextAlignment::Left;
    price.Bold = true;
    info.Price = price;

    auto& learn =
        Style::Button(inner, "LearnButton", "", Style::ButtonKind::Primary, {1, 0}, {320, Style::ButtonHeight});
    learn.GetTransform().LocalPosition = {-Style::PanelPad - 160, Style::PanelPad * 0.5f + Style::ButtonHeight * 0.5f,
                                          0};
    info.LearnButton = learn;
    // Style::Button returns only the button, so the caption is found as the text among the face's
    // children. SkillInfo needs it to change the words on the button.
    for (auto* child : learn.TargetGraphic->GetTransform().Children())
        if (auto* caption = child->GetGameObject().GetComponent<engine::Text>()) info.LearnCaption = *caption;
    Bind(learn, engine::Handle<SkillInfo>(info), &SkillInfo::Learn);
    return info;
}

// The switch between the views: its caption names the view it leads to.
SkillTreeSwitch& BuildSwitch(engine::Transform& bar) {
    auto& button =
        Style::Button(bar, "SkillTreeSwitch", "", Style::ButtonKind::Secondary, {1, 0.5f}, {340, Style::ButtonHeight});
    button.GetTransform().LocalPosition = {-170 - Style::Gap, 0, 0};
    auto& view = button.GetGameObject().AddComponent<SkillTreeSwitch>();
    auto& face = button.TargetGraphic->GetTransform();
    // The button's own label is switched off because two captions take its place, one for each
    // view.
    for (auto* child : face.Children())
        if (child->GetGameObject().Name == "Label") child->GetGameObject().SetActive(false);
    // The icon shows where the switch leads: the skills over the items, the bag over the skills.
    view.Icon = Icons::Picture(face, "Icon", nullptr, {0, 0.5f}, {SwitchIcon, SwitchIcon});
    view.Icon->GetTransform().LocalPosition = {Style::Gap + SwitchIcon * 0.5f, 0, 0};
    // The order matters: the first sprite belongs to the items view and the second to the skill
    // tree, each showing the other view.
    view.Sprites = {Icons::Button("Skills"), Icons::Button("Inventory")};
    for (const auto& [name, key] :
         {std::pair{"ToSkills", "Inventory.Skills"}, std::pair{"ToItems", "Inventory.Items"}}) {
        // The caption gives up the icon's 72 units and a gap, and moves right by half of that,
        // which leaves it centred in the space beside the icon.
        auto& caption = Style::Label(face, name, key, Style::ButtonTextSize, {0.5f, 0.5f},
                                     {320 - SwitchIcon - Style::Gap, Style::ButtonHeight});
        caption.GetTransform().LocalPosition = {(SwitchIcon + Style::Gap) * 0.5f, 0, 0};
        caption.Bold = true;
        (std::string(name) == "ToSkills" ? view.InventoryObjects : view.SkillTreeObjects)
            .emplace_back(caption.GetGameObject());
    }
    // Switch is overloaded: the cast picks the version without arguments, which flips the view,
    // over the one taking a bool that Inventory::Open uses.
    Bind(button, engine::Handle<SkillTreeSwitch>(view),
         static_cast<void (SkillTreeSwitch::*)()>(&SkillTreeSwitch::Switch));
    return view;
}

}  // namespace

// Returns the screen with its panel hidden and the items view chosen. The caller supplies the
// screen to go back to.
Inventory& InventoryBuilder::Build(const ScreenFrame& frame, BaseInterface& returnTo) {
    auto& root = Style::Fill(frame.Screens, "Inventory");
    auto& inventory = root.AddComponent<Inventory>();
    inventory.Fade = frame.Blackout;
    inventory.ReturnTo = returnTo;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    panel.SetActive(false);
    inventory.Panel = panel;
    auto& backdrop = panel.AddComponent<engine::Image>();
    backdrop.Color = Style::Ink;
    auto& screen = panel.GetTransform();

    auto& bar = Style::Fill(screen, "TopBar");
    Style::Place(bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, TopBar}, {0, 0});
    auto& back = Style::Button(bar.GetTransform(), "BackButton", "Common.Back", Style::ButtonKind::Secondary, {0, 0.5f},
                               {280, Style::ButtonHeight});
    back.GetTransform().LocalPosition = {140 + Style::Gap, 0, 0};
    back.OnClick.AddListener([] { Navigator::Instance->Back(); });
    // Done after the button is complete, since Lead makes room by resizing the caption it finds
    // there.
    Icons::Lead(back, "Back");
    auto& view = BuildSwitch(bar.GetTransform());
    inventory.SkillTreeSwitch = view;

    auto& stats = Style::Panel(screen, "Stats", {0, 0}, {StatsWidth, 0});
    // Stretched over the screen's height less the bar and a gap, and hung just below the bar, the
    // panel keeps one gap free at the bottom.
    Style::Place(stats, {0, 0}, {0, 1}, {0, 1}, {StatsWidth, -(TopBar + Style::Gap)}, {Style::Gap, -TopBar});
    auto& heroState = HeroStatsBuilder::Build(stats.GetTransform());
    inventory.HeroState = heroState;

    auto& body = Style::Fill(screen, "Body");
    // Two gaps on the left: one between the screen's edge and the statistics, the other between
    // the statistics and the body.
    Area(body, StatsWidth + 2 * Style::Gap, Style::Gap, TopBar, Style::Gap);

    // The items, and beside them the hero wearing what the inventory equips.
    auto& itemsArea = Style::Fill(body.GetTransform(), "ItemsArea");
    // The right margin keeps the preview's column free, with a gap between the two.
    Area(itemsArea, 0, PreviewWidth + Style::Gap, 0, 0);
    auto& items = ItemsViewBuilder::Build(itemsArea.GetTransform());
    inventory.InventoryBase = items;
    auto& previewPanel = Style::Panel(body.GetTransform(), "Preview", {1, 0.5f}, {PreviewWidth, 0});
    Style::Place(previewPanel, {1, 0}, {1, 1}, {1, 0.5f}, {PreviewWidth, 0}, {0, 0});
    auto& stand = Style::Fill(previewPanel.GetTransform(), "Stand");
    Area(stand, Style::PanelPad, Style::PanelPad, Style::PanelPad, Style::PanelPad);
    auto& preview = previewPanel.AddComponent<CharacterPreview>();
    preview.Stand = stand;
    inventory.Character = preview;
    // The items and the preview are separate objects, so both must be listed or one would stay
    // visible over the skill tree.
    view.InventoryObjects.emplace_back(itemsArea);
    view.InventoryObjects.emplace_back(previewPanel);

    auto& tree = Style::Fill(body.GetTransform(), "SkillTree");
    auto& gridArea = Style::Fill(tree.GetTransform(), "GridArea");
    // The bottom margin reserves the height of the skill description and a gap, so the list
    // scrolls above it.
    Area(gridArea, 0, 0, 0, InfoHeight + Style::Gap);
    auto buttons = BuildSkillGrid(gridArea.GetTransform());
    auto& info = BuildSkillInfo(tree.GetTransform(), heroState);
    // Moved, as the grid's list of buttons is not used here again.
    info.SkillButtons = std::move(buttons);
    view.SkillTreeObjects.emplace_back(tree);
    // Has to come after both lists are filled: objects added later would miss this first switch,
    // and the two views would show on top of each other.
    view.Switch(false);
    return inventory;
}

}  // namespace thornvale
