/*
 * Carries out scene switches and decides what going back means. Update passes Escape to OnBackKey,
 * which tries the modal screens, then the pause screen, then Back. LoadScene sets _leaving, which
 * silences OnBackKey while the switch is pending.
 */
#include "game/interface/Navigator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/MusicManager.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Fade.h"
#include "game/interface/Menu.h"
#include "game/interface/PauseMenu.h"

namespace thornvale {

void Navigator::Start() {
    if (GetGameObject().GetScene().Name() != "Main") return;
    if (OnStart) {
        // Cleared before it runs, so a callback that sets OnStart again keeps its new value.
        std::exchange(OnStart, nullptr)();
        return;
    }
    Menu::Instance->Open();
}

void Navigator::Update() {
    if (engine::Input::GetKeyDown("Escape")) OnBackKey();
}

void Navigator::OnBackKey() {
    if (_leaving) return;
    const auto& current = BaseInterface::Current;
    // Walked from the newest entry, so with a message box over the pause screen the box goes
    // first.
    for (auto it = current.rbegin(); it != current.rend(); ++it) {
        auto* screen = it->Get();
        if (!screen || !screen->Modal || !screen->Opened()) continue;
        screen->Dismiss();
        return;
    }
    const bool anyOpen = std::ranges::any_of(current, [](const auto& entry) {
        auto* screen = entry.Get();
        return screen && screen->Opened();
    });
    // The way back from a fight is the pause screen, which asks before leaving the battle.
    if (auto* pause = PauseMenu::Instance; pause && !anyOpen) {
        pause->Open();
        return;
    }
    Back();
}

void Navigator::LoadScene(const std::string& sceneName) {
    auto& manager = GetGameObject().GetScene().Manager();
    if (!manager.HasScene(sceneName)) {
        engine::Log::Error("Scene not found: " + sceneName);
        return;
    }
    // Set only once the scene is known to exist; an unknown name leaves the back key working.
    _leaving = true;
    if (auto* fade = Fade.Get()) fade->Show();
    if (MusicManager::Instance) MusicManager::Instance->Muffle();
    // The name is captured by value because the caller's string may be gone when the delay ends.
    engine::ExecuteIn(
        *this, [&manager, sceneName] { manager.LoadScene(sceneName); }, SwitchDelay);
}

void Navigator::Back() {
    for (const auto& entry : BaseInterface::Current) {
        auto* screen = entry.Get();
        if (!screen || !screen->Opened()) continue;
        if (auto* returnTo = screen->ReturnTo.Get()) returnTo->Open();
        return;
    }
}

}  // namespace thornvale
