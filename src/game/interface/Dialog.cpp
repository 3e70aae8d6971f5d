#include "game/interface/Dialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace thornvale {
namespace {

// One button sits in the middle of the box, two side by side.
void ArrangeButtons(engine::Button* cancel, engine::Button* confirm, bool both) {
    if (!cancel || !confirm) return;
    const auto* rect = confirm->GetGameObject().GetComponent<engine::RectTransform>();
    const float offset = both && rect ? rect->SizeDelta.x * 0.55f : 0;
    cancel->GetTransform().LocalPosition.x = -offset;
    confirm->GetTransform().LocalPosition.x = offset;
}

}  // namespace

void Dialog::OnEnable() {
    _listener = engine::Log::AddListener([self = engine::Handle<Dialog>(this)](engine::LogLevel level,
                                                                               const std::string& message) {
        if (auto* dialog = self.Get()) dialog->HandleLog(level, message);
    });
}

void Dialog::OnDisable() { engine::Log::RemoveListener(std::exchange(_listener, 0)); }

void Dialog::HandleLog(engine::LogLevel level, const std::string& message) {
    if (level != engine::LogLevel::Error || message.find("_MainTex") != std::string::npos) return;
    if (_showing) return;
    ShowMessage(message, nullptr, nullptr);
}

void Dialog::ShowMessage(const std::string& message, Callback onCancel, Callback onConfirm) {
    if (_showing) return;
    _showing = true;
    struct Done {
        bool* Flag;
        ~Done() { *Flag = false; }
    } done{&_showing};
    if (auto* text = Message.Get()) text->SetText(message);
    const bool cancel = static_cast<bool>(onCancel);
    const bool confirm = static_cast<bool>(onConfirm) || !cancel;
    _onCancel = std::move(onCancel);
    _onConfirm = std::move(onConfirm);
    if (auto* button = CancelButton.Get()) button->GetGameObject().SetActive(cancel);
    if (auto* button = ConfirmButton.Get()) button->GetGameObject().SetActive(confirm);
    ArrangeButtons(CancelButton.Get(), ConfirmButton.Get(), cancel && confirm);
    Open();
}

void Dialog::Cancel() {
    Close();
    auto onCancel = std::exchange(_onCancel, nullptr);
    _onConfirm = nullptr;
    if (onCancel) onCancel();
}

void Dialog::Confirm() {
    Close();
    auto onConfirm = std::exchange(_onConfirm, nullptr);
    _onCancel = nullptr;
    if (onConfirm) onConfirm();
}

void Dialog::TryClose() {
    if (_onCancel && _onConfirm) return;
    Close();
    // Both taken out first: either may show the next message with callbacks of its own.
    auto onCancel = std::exchange(_onCancel, nullptr);
    auto onConfirm = std::exchange(_onConfirm, nullptr);
    if (onCancel) onCancel();
    if (onConfirm) onConfirm();
}

}  // namespace thornvale
