/*
 * Builds the pause button and the modal screen behind it. The button comes first, so that the
 * screen lies over it, but its click is connected last, once there is a screen to open. Callbacks
 * hold a handle instead of a reference and so can check that the screen still exists.
 */
#include "game/interface/PauseMenuBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

// Lower than the message box, so the question to leave covers the panel whole.
constexpr engine::Vector2 PausePanelSize{640, 520};
// Leaves 80 on either side within the 640 wide panel.
constexpr engine::Vector2 ButtonSize{480, Style::ButtonHeight};

// Under the pause screen, so its dimmer covers the button while the screen is open.
engine::Button& BuildPauseButton(const ScreenFrame& frame) {
    auto& button = Style::Button(frame.Screens, "PauseButton", "", Style::ButtonKind::Secondary, {1, 1},
                                 {Style::ButtonHeight, Style::ButtonHeight});
    // Half the button plus the gap, inward from the corner, keeps its edges one gap away from the
    // screen's.
    button.GetTransform().LocalPosition = {-Style::ButtonHeight * 0.5f - Style::Gap,
                                           -Style::ButtonHeight * 0.5f - Style::Gap, 0};
    // The two bars of the pause sign, on the button's face.
    auto& face = button.TargetGraphic->GetTransform();
    // Bars 14 wide centred at -14 and 14 cover -21 to -7 and 7 to 21, leaving a space as wide as a
    // bar.
    for (float x : {-14.0f, 14.0f}) {
        auto& bar = Style::Element(face, "Bar", {0.5f, 0.5f}, {14, 44});
        bar.GetTransform().LocalPosition = {x, 0, 0};
        auto& image = bar.AddComponent<engine::Image>();
        image.Color = Style::Cream;
        // The bars must not catch the taps meant for the button under them.
        image.RaycastTarget = false;
    }
    return button;
}

}  // namespace

PauseMenu& PauseMenuBuilder::Build(const ScreenFrame& frame) {
    auto& pauseButton = BuildPauseButton(frame);
    auto& pause = ModalScreen::Create<PauseMenu>(frame.Screens, "PauseMenu");
    auto& box = ModalScreen::FramedPanel(pause, PausePanelSize).GetTransform();
    const engine::Handle<PauseMenu> self(pause);

    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap * 1.5f).GetTransform();
    Style::Label(column, "Heading", "Pause.Title", Style::HeadingSize, {0.5f, 0.5f}, {ButtonSize.x, 90},
                 Style::TitleGold)
        .Bold = true;
    Bind(Style::Button(column, "ContinueButton", "Pause.Resume", Style::ButtonKind::Primary, {0.5f, 0.5f}, ButtonSize),
         self, &PauseMenu::Continue);
    // Leads to the question, not straight to Exit, which would abandon the fight at once.
    Bind(Style::Button(column, "ExitButton", "Pause.Exit", Style::ButtonKind::Danger, {0.5f, 0.5f}, ButtonSize), self,
         &PauseMenu::TryExit);
    pauseButton.OnClick.AddListener([self] {
        if (auto* screen = self.Get()) screen->Open();
    });
    return pause;
}

}  // namespace thornvale
