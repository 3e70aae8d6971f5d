/*
 * Shows a message box and passes the answer to whoever asked. Show fills in the texts and buttons,
 * keeps the callback and opens the box; Answer closes it and calls the callback, at most once per
 * Show.
 */
#include "dressup/DressupDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"

namespace thornvale::dressup {
namespace {

const char* TypeName(DialogType type) {
    switch (type) {
        case DialogType::Warning: return "Warning";
        case DialogType::Error: return "Error";
        case DialogType::Congrats: return "Congrats";
        case DialogType::Message: break;
    }
    return "Message";
}

}  // namespace

void DressupDialog::Awake() { Modal = true; }

void DressupDialog::Show(DialogType type, const std::string& message, bool cancel, bool confirm,
                         std::function<void(bool)> callback) {
    if (auto* title = Title.Get())
        title->SetText(engine::Localization::Localize(std::string("Dialog.") + TypeName(type)));
    if (auto* text = MessageText.Get()) text->SetText(message);
    if (auto* button = CancelButton.Get()) button->GetGameObject().SetActive(cancel);
    if (auto* button = ConfirmButton.Get()) button->GetGameObject().SetActive(confirm);
    // Replaces the callback of a box still unanswered, which is then never called.
    _callback = std::move(callback);
    // A box already showing takes the new message in place.
    Close();
    Open();
}

void DressupDialog::Answer(bool confirmed) {
    // Taken out of the member and called last, after Close, so the callback may call Show again:
    // its new box and new callback are not wiped by this answer. A moved-from std::function has no
    // defined content, hence the explicit reset.
    auto callback = std::move(_callback);
    _callback = {};
    Close();
    if (callback) callback(confirmed);
}

}  // namespace thornvale::dressup
