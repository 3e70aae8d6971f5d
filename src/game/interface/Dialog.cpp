/*
 * Shows messages in one box and feeds it the logged errors that pass the filter. Two log listeners
 * share the work: a program-wide one stores errors while no active box exists, and each enabled
 * box has its own, which stores them until Start and shows them afterwards. Start empties the
 * shared store into a single message. Cancel, Confirm and TryClose close the box and take the
 * callbacks out before running one, so a callback can open the next message.
 */
#include "game/interface/Dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"

namespace thornvale {
namespace {

// A run of many errors is shown as its first few.
constexpr std::size_t UnshownKept = 8;

// A local static is built on first use, so the listener below can store errors while other globals
// are still being initialised.
std::vector<std::string>& UnshownErrors() {
    static std::vector<std::string> errors;
    return errors;
}

bool Shown(engine::LogLevel level, const std::string& message) {
    return level == engine::LogLevel::Error && message.find("_MainTex") == std::string::npos;
}

// A repeated text is dropped, and so is a ninth different one.
void Keep(const std::string& message) {
    auto& errors = UnshownErrors();
    if (errors.size() < UnshownKept && std::ranges::find(errors, message) == errors.end()) errors.push_back(message);
}

// Listens from the program's start, so errors logged before any message box exists are kept.
const engine::Log::ListenerId UnshownListener =
    engine::Log::AddListener([](engine::LogLevel level, const std::string& message) {
        if (!Shown(level, message)) return;
        if (!Dialog::Instance || !Dialog::Instance->IsActiveAndEnabled()) Keep(message);
    });

}  // namespace

void Dialog::Start() {
    _started = true;
    // The exchange leaves the store empty, so the next box does not show these errors again.
    auto errors = std::exchange(UnshownErrors(), {});
    if (errors.empty()) return;
    std::string detail;
    for (const auto& error : errors) detail += (detail.empty() ? "" : "\n") + error;
    ShowError(detail);
}

void Dialog::OnEnable() {
    _listener = engine::Log::AddListener(
        [self = engine::Handle<Dialog>(this)](engine::LogLevel level, const std::string& message) {
            if (auto* dialog = self.Get()) dialog->HandleLog(level, message);
        });
}

void Dialog::OnDisable() { engine::Log::RemoveListener(std::exchange(_listener, 0)); }

void Dialog::ForgetUnshown() { UnshownErrors().clear(); }

void Dialog::HandleLog(engine::LogLevel level, const std::string& message) {
    if (!Shown(level, message)) return;
    if (!_started) return Keep(message);
    if (_showing) return;
    ShowError(message);
}

void Dialog::ShowError(const std::string& detail) {
    ShowMessage(engine::Localization::Localize("Dialog.ErrorText"), nullptr, nullptr);
    // Has to follow ShowMessage, which hides the detail.
    if (auto* text = Detail.Get()) {
        text->SetText(detail);
        text->GetGameObject().SetActive(true);
    }
}

void Dialog::ShowMessage(const std::string& message, Callback onCancel, Callback onConfirm) {
    if (_showing) return;
    _showing = true;
    // Clears the flag on every way out, an exception included; otherwise later messages would be
    // refused.
    struct Done {
        bool* Flag;
        ~Done() { *Flag = false; }
    } done{&_showing};
    if (auto* text = Message.Get()) text->SetText(message);
    if (auto* text = Detail.Get()) text->GetGameObject().SetActive(false);
    // Read before the moves below, which leave the parameters unspecified. With no callbacks
    // cancel is false and confirm true, so a plain message still has a button.
    const bool cancel = static_cast<bool>(onCancel);
    const bool confirm = static_cast<bool>(onConfirm) || !cancel;
    _onCancel = std::move(onCancel);
    _onConfirm = std::move(onConfirm);
    if (auto* button = CancelButton.Get()) button->GetGameObject().SetActive(cancel);
    if (auto* button = ConfirmButton.Get()) button->GetGameObject().SetActive(confirm);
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
    // At most one of the two is set here, since a question with both returned at the top.
    if (onCancel) onCancel();
    if (onConfirm) onConfirm();
}

void Dialog::Dismiss() {
    if (_onCancel && _onConfirm) Cancel();
    else TryClose();
}

}  // namespace thornvale
