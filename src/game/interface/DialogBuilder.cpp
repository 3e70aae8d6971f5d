/*
 * Assembles the message box's object tree and hands its parts to the Dialog that drives them. A
 * full-size tap layer and the centred box share one panel; the box stacks message, detail and
 * button row. Both buttons are made here, and ShowMessage later turns each on or off for the
 * message at hand.
 */
#include "game/interface/DialogBuilder.h"

#include "engine/ui/Image.h"
#include "game/interface/Bind.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

constexpr int DialogOrder = 100;
// The width left between the box's left and right padding.
constexpr float ContentWidth = Style::DialogBoxSize.x - 2 * Style::PanelPad;
// Lines of an error's detail; a longer one ends in an ellipsis.
constexpr int DetailLines = 4;

}  // namespace

Dialog& DialogBuilder::Build(engine::Scene& scene) {
    auto& canvas = Style::Canvas(scene, "Dialog Canvas", DialogOrder);
    auto& dialog = ModalScreen::Create<Dialog>(canvas.GetTransform(), "Dialog");
    const engine::Handle<Dialog> self(dialog);

    auto& panel = Style::Fill(dialog.GetTransform(), "Panel");
    ModalScreen::UsePanel(dialog, panel);
    // Made before the box so that it lies behind it and gets the taps outside the box.
    auto& dismiss = Style::Fill(panel.GetTransform(), "Dismiss");
    // Fully transparent: the layer is there for taps, not to be seen.
    dismiss.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    Bind(dismiss.AddComponent<engine::Button>(), self, &Dialog::TryClose);

    auto& box = Style::Panel(panel.GetTransform(), "Box", {0.5f, 0.5f}, Style::DialogBoxSize);
    auto& content =
        Style::Content(box.GetTransform(), engine::Padding::All(Style::PanelPad), Style::Gap).GetTransform();
    dialog.Message = Style::Label(content, "Message", "", Style::BodySize, {0.5f, 0.5f}, {ContentWidth, 200});
    auto& detail =
        Style::Label(content, "Detail", "", Style::SmallSize, {0.5f, 0.5f}, {ContentWidth, 160}, Style::Muted);
    detail.MaxLines = DetailLines;
    // Off until ShowError fills it and turns it on.
    detail.GetGameObject().SetActive(false);
    dialog.Detail = detail;

    // One button sits in the middle of its row, two side by side.
    auto& buttons = Style::Row(content, "Buttons", {ContentWidth, Style::ButtonHeight}, Style::Gap * 2).GetTransform();
    auto& cancel = Style::Button(buttons, "CancelButton", "Common.Cancel", Style::ButtonKind::Secondary, {0.5f, 0.5f},
                                 Style::DialogButtonSize);
    auto& confirm = Style::Button(buttons, "ConfirmButton", "Common.Ok", Style::ButtonKind::Primary, {0.5f, 0.5f},
                                  Style::DialogButtonSize);
    dialog.CancelButton = cancel;
    dialog.ConfirmButton = confirm;
    Bind(cancel, self, &Dialog::Cancel);
    Bind(confirm, self, &Dialog::Confirm);
    return dialog;
}

}  // namespace thornvale
