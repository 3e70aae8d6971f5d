/*
 * Assembles the ad button and the reward screen, then ties them together. The button is built
 * first and handed to the screen as its AdButton, which AdReward::Confirm later uses to show the
 * ad. The two work in opposite directions: a tap on the button requests the ad through AdButton,
 * and the screen's own controls call Select, Confirm and Close through a handle to the screen.
 */
#include "game/interface/AdRewardBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr float ButtonSide = Style::ButtonHeight;
constexpr Vector2 ChoiceSize{300, 150};
// The width is derived from its content: three choices of 300 make 900, plus the two gaps between
// them and a pad at each side. A fourth choice needs both factors changed.
constexpr Vector2 PanelSize{3 * ChoiceSize.x + 2 * Style::Gap + 2 * Style::PanelPad, 620};

AdButton& BuildButton(const ScreenFrame& frame) {
    auto& button = Style::Button(frame.Screens, "AdButton", "", Style::ButtonKind::Primary, {1, 1},
                                 {ButtonSide * 1.4f, ButtonSide});
    // Left of the pause button, which takes the corner.
    button.GetTransform().LocalPosition = {-ButtonSide * 1.7f - 2 * Style::Gap, -ButtonSide * 0.5f - Style::Gap, 0};
    // Woken once whole: the button reads its state each time it becomes active.
    button.GetGameObject().SetActive(false);
    auto& ad = button.GetGameObject().AddComponent<AdButton>();
    // Both looks hang under the button's target graphic, while the badge hangs under the button
    // itself and so can sit over its corner.
    auto& face = button.TargetGraphic->GetTransform();

    auto& ready = Style::Label(face, "Ready", "", Style::ButtonTextSize, {0.5f, 0.5f}, {ButtonSide * 1.4f, ButtonSide},
                               Style::Ink);
    // Set as literal text, since the empty key above names no localized entry.
    ready.SetText("AD");
    ready.Bold = true;
    ad.ReadyLook = ready.GetGameObject();

    auto& timeout = Style::Fill(face, "Timeout");
    auto& dim = timeout.AddComponent<RoundedBox>();
    dim.Color = Style::PlumShade;
    dim.CornerRadius = Style::CornerRadius;
    dim.RaycastTarget = false;
    ad.TimeoutLook = timeout;
    auto& timer = Style::Label(timeout.GetTransform(), "Timer", "", Style::BodySize, {0.5f, 0.5f},
                               {ButtonSide * 1.4f, ButtonSide}, Style::Muted);
    timer.Bold = true;
    ad.Timer = timer;

    auto& badge = Style::Element(button.GetTransform(), "Notification", {1, 1}, {34, 34});
    auto& dot = badge.AddComponent<RoundedBox>();
    dot.Color = Style::Ember;
    // Half of the 34-unit side, which turns the box into a round dot.
    dot.CornerRadius = 17;
    dot.Outline = Style::Cream;
    dot.OutlineWidth = 3;
    dot.RaycastTarget = false;
    badge.GetTransform().LocalPosition = {-6, -6, 0};
    ad.Notification = badge;

    Bind(button, engine::Handle<AdButton>(ad), &AdButton::RequestAd);
    button.GetGameObject().SetActive(true);
    return ad;
}

}  // namespace

AdReward& AdRewardBuilder::Build(const ScreenFrame& frame) {
    auto& button = BuildButton(frame);
    auto& screen = ModalScreen::Create<AdReward>(frame.Screens, "AdReward");
    screen.AdButton = button;
    auto& box = ModalScreen::FramedPanel(screen, PanelSize).GetTransform();
    const engine::Handle<AdReward> self(screen);

    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap * 1.5f).GetTransform();
    Style::Label(column, "Heading", "AdReward.Title", Style::HeadingSize, {0.5f, 0.5f}, {PanelSize.x - 200, 90},
                 Style::TitleGold)
        .Bold = true;
    Style::Label(column, "Hint", "AdReward.Hint", Style::SmallSize, {0.5f, 0.5f},
                 {PanelSize.x - 2 * Style::PanelPad, 50}, Style::Muted);
    // Taking the pads off the panel width leaves 900 plus two gaps, exactly what the three choices
    // fill.
    auto& row = Style::Row(column, "Choices", {PanelSize.x - 2 * Style::PanelPad, ChoiceSize.y}, Style::Gap);
    auto& group = row.GetGameObject().AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no choice on, the state AdReward::OnOpen puts it in.
    group.AllowSwitchOff = true;
    screen.Choices = group;
    for (const char* reward : {"Gold", "Exp", "Gemstone"}) {
        auto& toggle = Style::Choice(row.GetTransform(), reward, "", {0.5f, 0.5f}, ChoiceSize, group);
        // The label is the choice's last child.
        auto& label = toggle.GetTransform().GetChild(toggle.GetTransform().ChildCount() - 1);
        // The reward string has three uses: object name, label key and the value passed to Select.
        // "Gold" gives the key "AdReward.Gold", and the same spelling must match the comparisons
        // in AdReward::GetReward.
        label.GetGameObject().AddComponent<LocalizedText>(std::string("AdReward.") + reward);
        // Moving from Gold to Exp changes both toggles; the check on `on` lets just the newly
        // chosen one reach Select.
        toggle.OnValueChanged.AddListener([self, choice = std::string(reward)](bool on) {
            if (auto* ads = self.Get(); ads && on) ads->Select(choice);
        });
    }
    Bind(Style::Button(column, "ConfirmButton", "AdReward.Watch", Style::ButtonKind::Primary, {0.5f, 0.5f},
                       {440, Style::ButtonHeight}),
         self, &AdReward::Confirm);
    Bind(Style::CloseButton(box), self, &AdReward::Close);
    return screen;
}

}  // namespace thornvale
