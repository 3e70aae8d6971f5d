/*
 * Runs the open and close cycle that the mode's screens share. Open closes the other screens where
 * needed and either shows the panel at once or starts a waiting routine; both ways end in Show,
 * which puts the screen into Current, and Close takes it out again. The routine's handle tells
 * whether an opening is still waiting, so at most one wait per screen is kept.
 */
#include "dressup/DressupScreen.h"

#include <algorithm>

#include "dressup/DressupDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/service/Events.h"

namespace thornvale::dressup {

engine::GameObject* DressupScreen::Panel() const {
    for (auto* child : GetTransform().Children())
        if (child->GetGameObject().Name == "Panel") return &child->GetGameObject();
    return nullptr;
}

thornvale::TweenPanel* DressupScreen::PanelTween() const {
    if (auto* tween = TweenPanel.Get()) return tween;
    auto* panel = Panel();
    return panel ? panel->GetComponent<thornvale::TweenPanel>() : nullptr;
}

float DressupScreen::Timeout() const {
    const auto* tween = PanelTween();
    return tween ? tween->DefaultTimeout : 0;
}

void DressupScreen::Open() {
    if (_opened) return;
    bool closed = false;
    if (!Modal) {
        // Works on a copy, since Close erases from Current and would break the iteration.
        for (const auto& handle : std::vector(Current))
            if (auto* screen = handle.Get(); screen && !screen->Modal && screen->Opened()) {
                screen->Close();
                closed = true;
            }
    }
    CancelOpening();
    if (!closed) {
        Show();
        return;
    }
    // On the real clock, as the panels slide: a paused game still opens its screens.
    _opening = StartRoutine([](engine::Handle<DressupScreen> self, float seconds) -> engine::Routine {
        // The handle and the seconds are parameters, so they live in the coroutine; captures would
        // die with the temporary lambda.
        co_await engine::RealSeconds(seconds);
        if (auto* screen = self.Get()) screen->Show();
    }(engine::Handle<DressupScreen>(*this), Timeout()));
}

void DressupScreen::Show() {
    _opening = {};
    // OnOpen runs before this screen counts as open, so a screen opened from inside it does not
    // close this one.
    OnOpen();
    if (auto* tween = PanelTween()) tween->Show();
    else if (auto* panel = Panel()) panel->SetActive(true);
    _opened = true;
    Current.emplace_back(*this);
}

void DressupScreen::CancelOpening() {
    if (_opening.Id == 0) return;
    StopRoutine(_opening);
    _opening = {};
}

void DressupScreen::Close() {
    if (!_opened) return;
    CancelOpening();
    if (auto* tween = PanelTween()) tween->Hide();
    else if (auto* panel = Panel()) panel->SetActive(false);
    _opened = false;
    std::erase_if(Current, [this](const engine::Handle<DressupScreen>& handle) { return handle.Get() == this; });
    OnClose();
}

void DressupScreen::Back() {
    Close();
    if (auto* next = ReturnTo.Get()) next->Open();
}

void DressupScreen::SendEvent(const std::string& name) const { Events::Event(ClassName() + "." + name); }

void DressupScreen::ConfirmAction(const std::string& message, std::function<void()> action) {
    // "Delete" becomes "Delete?", and a message already ending in "?" stays as it is.
    std::string question = message;
    if (question.empty() || question.back() != '?') question += "?";
    const engine::Handle<DressupScreen> self(*this);
    DressupDialog::Instance->Show(DialogType::Warning, question, true, true, [self, action](bool confirmed) {
        if (confirmed) action();
        else if (auto* screen = self.Get()) screen->Open();
    });
}

void DressupScreen::OnDestroy() {
    // Also drops handles whose screens are already gone.
    std::erase_if(Current, [this](const engine::Handle<DressupScreen>& handle) {
        auto* screen = handle.Get();
        return !screen || screen == this;
    });
}

}  // namespace thornvale::dressup
