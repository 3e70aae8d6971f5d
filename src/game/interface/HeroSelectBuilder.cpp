/*
 * Assembles the hero selection's object tree and hands its parts to the HeroSelect component,
 * which runs the screen afterwards. Build makes the root, the hidden panel and the widgets on it,
 * and calls BuildSlot for each slot; BuildSlot returns a HeroToggle with its toggle, selector,
 * figure and name already connected. The slots are added to select.Heroes in index order, which
 * HeroSelect relies on to pair them with the presets.
 */
#include "game/interface/HeroSelectBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr Vector2 SlotSize{156, 390};
constexpr float SlotGap = 8;
constexpr float NameHeight = 70;
// Eight slots and the seven gaps between them: 8 * 156 + 7 * 8 = 1304. The story box takes the
// same width, so its edges line up with the row's.
constexpr float RowWidth = HeroSelectBuilder::Slots * SlotSize.x + (HeroSelectBuilder::Slots - 1) * SlotGap;
constexpr Vector2 StorySize{RowWidth, 250};
constexpr float PlayWidth = 360;

RoundedBox& Box(engine::GameObject& object, engine::Color color) {
    auto& box = object.AddComponent<RoundedBox>();
    box.Color = color;
    box.CornerRadius = Style::CornerRadius;
    // Decoration by default; a box that has to take taps turns this on again, as the slot's face
    // does.
    box.RaycastTarget = false;
    return box;
}

HeroToggle& BuildSlot(engine::Transform& row, int index, engine::ToggleGroup& group) {
    auto& object = Style::Element(row, "Slot" + std::to_string(index), {0.5f, 0.5f}, SlotSize);
    auto& slot = object.AddComponent<HeroToggle>();
    auto& face = Box(object, Style::PanelInset);
    face.Outline = Style::PlumEdge;
    face.OutlineWidth = 2;
    face.RaycastTarget = true;
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.TargetGraphic = face;
    // The group is shared by the whole row, so selecting one slot releases the one selected
    // before.
    toggle.SetGroup(&group);
    slot.Toggle = toggle;

    auto& selector = Style::Fill(object.GetTransform(), "Selector");
    auto& glow = Box(selector, Style::Plum);
    glow.Outline = Style::TitleGold;
    glow.OutlineWidth = 6;
    // Hidden until the slot is selected; HeroSelect::OnOpen calls OnSelect on the slots to bring
    // this in line with the selection.
    selector.SetActive(false);
    slot.Selector = selector;

    auto& stand = Style::Element(object.GetTransform(), "Figure", {0.5f, 1}, {SlotSize.x, SlotSize.y - NameHeight});
    // Stretched to the slot's width less 8, which makes the figure 148 wide and 390 - 70 - 24 =
    // 296 high. Starting 14 below the top, it ends at 310, ten units above the name's strip, which
    // begins at 320.
    Style::Place(stand, {0, 1}, {1, 1}, {0.5f, 1}, {-8, SlotSize.y - NameHeight - 24}, {0, -14});
    slot.Instance = stand.AddComponent<CharacterFigure>();
    auto& name =
        Style::Label(object.GetTransform(), "Name", "", Style::SmallSize - 7, {0.5f, 0}, {SlotSize.x - 6, NameHeight});
    name.GetTransform().LocalPosition = {0, NameHeight * 0.5f, 0};
    name.Bold = true;
    slot.Name = name;
    // Slots 4 to 7 get the veil. Their toggles are wired like the others, so a locked hero can
    // still be selected and its biography read; HeroSelect::Play is what turns it down.
    if (index >= HeroSelect::PlayableHeroes) {
        auto& veil = Style::Fill(object.GetTransform(), "Locked");
        Box(veil, {0.08f, 0.05f, 0.14f, 0.55f});
        auto& mark = Style::Label(veil.GetTransform(), "Mark", "", Style::HeadingSize, {0.5f, 0.55f}, {SlotSize.x, 90},
                                  Style::Muted);
        mark.SetText("?");
        mark.Bold = true;
    }
    return slot;
}

}  // namespace

HeroSelect& HeroSelectBuilder::Build(const ScreenFrame& frame, BaseInterface& returnTo) {
    auto& root = Style::Fill(frame.Screens, "HeroSelect");
    auto& select = root.AddComponent<HeroSelect>();
    select.Fade = frame.Blackout;
    select.ReturnTo = returnTo;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // The panel is switched off, not the root, so the object carrying HeroSelect stays active
    // while the screen is hidden.
    panel.SetActive(false);
    select.Panel = panel;
    auto& screen = panel.GetTransform();

    auto& heading = Style::Label(screen, "Heading", "HeroSelect.Title", Style::HeadingSize, {0.5f, 1}, {900, 110},
                                 Style::TitleGold);
    heading.GetTransform().LocalPosition = {0, -70, 0};
    heading.Bold = true;
    auto& back = Style::Button(screen, "BackButton", "Common.Back", Style::ButtonKind::Secondary, {0, 1},
                               {220, Style::ButtonHeight});
    // Half the button's width of 220 plus a gap from the left edge, and likewise half its height
    // plus a gap from the top. A change of the width has to be carried over to the 110.
    back.GetTransform().LocalPosition = {110 + Style::Gap, -Style::ButtonHeight * 0.5f - Style::Gap, 0};
    back.OnClick.AddListener([] {
        if (Navigator::Instance) Navigator::Instance->Back();
    });

    auto& row = Style::Row(screen, "Slots", {RowWidth, SlotSize.y}, SlotGap);
    row.GetTransform().LocalPosition = {0, 150, 0};
    auto& group = row.GetGameObject().AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < Slots; ++i) select.Heroes.emplace_back(BuildSlot(row.GetTransform(), i, group));

    auto& storyBox = Style::Panel(screen, "Story", {0.5f, 0.5f}, StorySize);
    // Centred 215 below the middle with a height of 250, the box covers -340 to -90.
    storyBox.GetTransform().LocalPosition = {0, -215, 0};
    auto& story = Style::Label(storyBox.GetTransform(), "Text", "", Style::BodySize - 6, {0.5f, 0.5f},
                               {StorySize.x - 2 * Style::PanelPad, StorySize.y - 40});
    story.Alignment = engine::TextAlignment::Left;
    select.Story = story;

    auto& play = Style::Button(screen, "PlayButton", "Common.Play", Style::ButtonKind::Primary, {1, 0},
                               {PlayWidth, Style::ButtonHeight});
    play.GetTransform().LocalPosition = {-PlayWidth * 0.5f - Style::Gap, Style::ButtonHeight * 0.5f + Style::Gap, 0};
    Bind(play, engine::Handle<HeroSelect>(select), &HeroSelect::Play);
    return select;
}

}  // namespace thornvale
