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

bool DressupScreen::Opened() const {
    auto* panel = Panel();
    return panel && panel->ActiveSelf();
}

void DressupScreen::Open() {
    if (Opened()) return;
    if (!Modal) {
        const auto open = Current;
        for (const auto& handle : open)
            if (auto* screen = handle.Get(); screen && !screen->Modal) screen->Close();
    }
    OnOpen();
    if (auto* panel = Panel()) panel->SetActive(true);
    Current.emplace_back(*this);
}

void DressupScreen::Close() {
    if (!Opened()) return;
    if (auto* panel = Panel()) panel->SetActive(false);
    std::erase_if(Current, [this](const engine::Handle<DressupScreen>& handle) { return handle.Get() == this; });
    OnClose();
}

void DressupScreen::Back() {
    Close();
    if (auto* next = ReturnTo.Get()) next->Open();
}

void DressupScreen::SendEvent(const std::string& name) const { Events::Event(ClassName() + "." + name); }

void DressupScreen::ConfirmAction(const std::string& message, std::function<void()> action) {
    std::string question = message;
    if (question.empty() || question.back() != '?') question += "?";
    const engine::Handle<DressupScreen> self(*this);
    DressupDialog::Instance->Show(DialogType::Warning, question, true, true, [self, action](bool confirmed) {
        if (confirmed) action();
        else if (auto* screen = self.Get()) screen->Open();
    });
}

void DressupScreen::OnDestroy() {
    std::erase_if(Current, [this](const engine::Handle<DressupScreen>& handle) {
        auto* screen = handle.Get();
        return !screen || screen == this;
    });
}

}  // namespace thornvale::dressup
