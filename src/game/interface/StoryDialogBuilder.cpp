/*
 * Builds the object tree of the conversation screen with the Style helpers and stores a handle to
 * each piece the StoryDialog drives later. Build puts the StoryDialog on the root first, so that
 * the buttons can be bound to it, then adds the backdrops, the road with the hero, and the talk
 * panel. Sibling order matters: later pieces lie over earlier ones, so the backdrops come before
 * the figures and the panel. Name and message start empty and are left for the dialog to fill.
 */
#include "game/interface/StoryDialogBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/MusicManager.h"
#include "game/interface/Bind.h"
#include "game/interface/DialogBackdrops.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr Vector2 DialogPanelSize{1240, 290};
constexpr float PanelBottom = 16;
constexpr Vector2 TalkButtonSize{300, 96};
constexpr float DialogAvatarSide = 200;
// The width left for the words: 1240 - 200 - 300 - 4 * 42 = 572. Portrait, words and buttons with
// two gaps of 42 then take 1156 of the row's 1184, so a wider portrait or button narrows the text
// instead of overflowing the row.
constexpr float DialogTextWidth = DialogPanelSize.x - DialogAvatarSide - TalkButtonSize.x - 4 * Style::PanelPad * 0.75f;
// Where characters stand along the road, in reference pixels from the middle; the hero takes the
// first, the casts of the dialogs the last three.
const std::vector<engine::Vector3> Positions{{-430, 0, 0}, {-300, 0, 0}, {-150, 0, 0},
                                             {170, 0, 0},  {340, 0, 0},  {510, 0, 0}};

// At 2240 by 1000 the picture fills a 1000-tall canvas up to an aspect of 2.24 to 1. The name
// matters, since a dialog picks its background by it.
engine::GameObject& Backdrop(engine::Transform& parent, const char* name, void (*paint)(VectorArt&)) {
    auto& object = Style::Element(parent, name, {0.5f, 0.5f}, {2240, 1000});
    paint(object.AddComponent<VectorArt>());
    return object;
}

}  // namespace

StoryDialog& StoryDialogBuilder::Build(const ScreenFrame& frame) {
    auto& root = Style::Fill(frame.Screens, "StoryDialog");
    auto& dialog = root.AddComponent<StoryDialog>();
    const engine::Handle<StoryDialog> self(dialog);
    auto& screen = root.GetTransform();

    dialog.Backgrounds.push_back(Backdrop(screen, "Forest", &DialogBackdrops::Forest));
    dialog.Backgrounds.push_back(Backdrop(screen, "Field", &DialogBackdrops::Field));

    // A point without size: the figures' positions count from it, so moving it moves the hero and
    // the cast together.
    auto& units = Style::Element(screen, "Units", {0.5f, 0.5f}, {0, 0});
    units.GetTransform().LocalPosition = {0, DialogBackdrops::RoadY, 0};
    dialog.UnitContainer = units;
    dialog.EnemyPositions = Positions;
    auto& hero = Style::Element(units.GetTransform(), "Hero", {0.5f, 0.5f}, StoryFigure::Size);
    // The pivot at the bottom centre puts the figure's feet on the road line, whatever its height.
    hero.GetComponent<engine::RectTransform>()->Pivot = {0.5f, 0};
    hero.GetTransform().LocalPosition = Positions.front();
    dialog.Hero = hero.AddComponent<StoryFigure>();

    auto& panel = Style::Panel(screen, "Panel", {0.5f, 0}, DialogPanelSize);
    panel.GetComponent<engine::RectTransform>()->Pivot = {0.5f, 0};
    panel.GetTransform().LocalPosition = {0, PanelBottom, 0};
    auto& box = panel.GetTransform();
    auto& line =
        Style::Row(box, "Line", DialogPanelSize - Vector2{Style::PanelPad, Style::PanelPad}, Style::PanelPad * 0.75f);

    // The frame is made before the face, so the portrait is drawn over it.
    auto& portrait = Style::Element(line.GetTransform(), "Avatar", {0.5f, 0.5f}, {DialogAvatarSide, DialogAvatarSide});
    Style::Panel(portrait.GetTransform(), "Frame", {0.5f, 0.5f}, {DialogAvatarSide, DialogAvatarSide});
    dialog.Avatar = Style::Fill(portrait.GetTransform(), "Face").AddComponent<CharacterAvatar>();

    auto& words = Style::Element(line.GetTransform(), "Words", {0.5f, 0.5f},
                                 {DialogTextWidth, DialogPanelSize.y - Style::PanelPad});
    auto& speaker = Style::Label(words.GetTransform(), "Speaker", "", Style::BodySize, {0.5f, 1}, {DialogTextWidth, 56},
                                 Style::TitleGold);
    speaker.GetGameObject().GetComponent<engine::RectTransform>()->Pivot = {0.5f, 1};
    speaker.Bold = true;
    speaker.Alignment = engine::TextAlignment::Left;
    dialog.Speaker = speaker;
    // The message hangs from the bottom and is 290 - 56 - 64 = 170 tall. With the 56 of the name
    // above it, that leaves 8 free in the 234 of the words' area.
    auto& message = Style::Label(words.GetTransform(), "Message", "", Style::SmallSize + 4, {0.5f, 0},
                                 {DialogTextWidth, DialogPanelSize.y - Style::PanelPad - 64});
    message.GetGameObject().GetComponent<engine::RectTransform>()->Pivot = {0.5f, 0};
    message.Alignment = engine::TextAlignment::Left;
    dialog.Message = message;

    // The column is 234 tall: two buttons need 96 + 12 + 96 = 204, but all three would need 312.
    // Continue therefore has to be hidden while the rating pair shows.
    auto& buttons = Style::Column(line.GetTransform(), "Buttons",
                                  {TalkButtonSize.x, DialogPanelSize.y - Style::PanelPad}, Style::Gap * 0.5f);
    auto& next = Style::Button(buttons.GetTransform(), "ContinueButton", "StoryDialog.Continue",
                               Style::ButtonKind::Primary, {0.5f, 0.5f}, TalkButtonSize);
    Bind(next, self, &StoryDialog::Continue);
    dialog.ContinueButton = next.GetGameObject();
    auto& rate = Style::Button(buttons.GetTransform(), "ConfirmButton", "StoryDialog.Rate", Style::ButtonKind::Primary,
                               {0.5f, 0.5f}, TalkButtonSize);
    Bind(rate, self, &StoryDialog::Confirm);
    dialog.ConfirmButton = rate.GetGameObject();
    auto& notNow = Style::Button(buttons.GetTransform(), "CancelButton", "StoryDialog.NotNow",
                                 Style::ButtonKind::Secondary, {0.5f, 0.5f}, TalkButtonSize);
    Bind(notNow, self, &StoryDialog::Cancel);
    dialog.CancelButton = notNow.GetGameObject();

    // The dialog borrows the music manager's source instead of making its own; without a manager
    // the handle stays empty.
    if (MusicManager::Instance) dialog.Music = MusicManager::Instance->AudioSource;
    return dialog;
}

}  // namespace thornvale
