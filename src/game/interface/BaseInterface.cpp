/*
 * Opens and closes screens while keeping the shared history and the list of open screens in step
 * with their panels. Open records the request and deals with the overlay, then Show does the
 * actual switch, either at once or from the overlay's callback. Close undoes this in turn, and
 * OnDestroy removes a screen that goes away without being closed.
 */
#include "game/interface/BaseInterface.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "game/common/TweenPanel.h"
#include "game/interface/Dialog.h"
#include "game/interface/Fade.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

constexpr std::size_t HistoryLimit = 100;
// Trimming is done in bulk: when Open finds 101 entries it drops the oldest 91, and the new name
// makes 11.
constexpr std::size_t HistoryKept = 10;
constexpr std::size_t HistoryShown = 20;

bool Contains(const std::vector<engine::Handle<BaseInterface>>& list, const BaseInterface* screen) {
    return std::ranges::any_of(list, [screen](const auto& entry) { return entry.Get() == screen; });
}

}  // namespace

engine::GameObject* BaseInterface::PanelObject() const {
    if (auto* panel = Panel.Get()) return panel;
    for (auto* child : GetTransform().Children())
        if (child->GetGameObject().Name == "Panel") return &child->GetGameObject();
    return nullptr;
}

bool BaseInterface::Opened() const {
    auto* panel = PanelObject();
    return panel && panel->ActiveSelf();
}

void BaseInterface::Open() {
    // Both tests are needed: a panel can be active without its screen being in Current, for
    // example while a closing tween still runs, and such a screen must be able to open again.
    if (Opened() && Contains(Current, this)) return;
    if (History.size() > HistoryLimit) History.erase(History.begin(), History.end() - HistoryKept);
    History.push_back(ClassName());
    // Before the overlay: a blackout switch can happen at once, when the overlay already is up.
    Events::OpenWindow(ClassName());
    auto* fade = Fade.Get();
    if (Blackout && fade) {
        fade->Show([self = engine::Handle<BaseInterface>(this)] {
            // The screen may be destroyed while the overlay rises, so the callback goes through a
            // handle.
            if (auto* screen = self.Get()) screen->Show();
        });
        return;
    }
    if (fade) fade->Show();
    Show();
}

void BaseInterface::Show() {
    // A second request that waited for the same rise.
    if (Opened() && Contains(Current, this)) return;
    auto* fade = Fade.Get();
    if (fade && Blackout && !fade->Leave) fade->Hide();
    if (!Modal) {
        // Close erases from Current, so the loop walks a copy to keep its iterators valid.
        for (const auto& entry : std::vector(Current))
            if (auto* screen = entry.Get(); screen && !screen->Modal) screen->Close();
    }
    OnOpen();
    if (auto* background = Background.Get()) background->SetActive(true);
    if (auto* panel = PanelObject()) {
        if (auto* tween = panel->GetComponent<TweenPanel>())
            tween->Tween(true, tween->DefaultTimeout, tween->TweenDirection);
        else panel->SetActive(true);
    }
    Current.push_back(this);
}

void BaseInterface::Close() {
    // Also guarantees that PanelObject is not null below.
    if (!Opened()) return;
    auto* fade = Fade.Get();
    // A blackout screen without Leave already lowered its overlay in Show.
    if (fade && (fade->Leave || !Blackout)) fade->Hide();
    auto* panel = PanelObject();
    if (auto* tween = panel->GetComponent<TweenPanel>())
        tween->Tween(false, tween->DefaultTimeout, tween->TweenDirection);
    else panel->SetActive(false);
    // Done before OnClose, so that hook sees Current without this screen.
    std::erase_if(Current, [this](const auto& entry) { return entry.Get() == this; });
    OnClose();
    if (auto* background = Background.Get()) background->SetActive(false);
}

void BaseInterface::OnDestroy() {
    // The handle to this screen already resolves to null; entries are compared by id.
    std::erase(Current, engine::Handle<BaseInterface>(this));
    std::erase_if(Current, [](const auto& entry) { return !entry; });
}

void BaseInterface::OpenURL(const std::string& url) {
    engine::Application::OpenURL(url);
    Events::OpenURL(url);
}

void BaseInterface::ShowLocalizedTip(const std::string& key) { ShowTip(engine::Localization::Localize(key)); }

void BaseInterface::ShowTip(const std::string& tip) { Dialog::Instance->ShowMessage(tip, nullptr, nullptr); }

std::string BaseInterface::GetScreenHistory() {
    std::string joined;
    // With 20 entries or fewer, stepping back from the end could pass the beginning.
    const auto first = History.size() > HistoryShown ? History.end() - HistoryShown : History.begin();
    for (auto it = first; it != History.end(); ++it) {
        if (!joined.empty()) joined += ">";
        joined += *it;
    }
    return joined;
}

}  // namespace thornvale
