/*
 * Stops the clock on opening and restarts it on closing, or on leaving for "Main" with the map
 * requested.
 */
#include "game/interface/PauseMenu.h"

#include "engine/core/Handle.h"
#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "game/interface/Dialog.h"
#include "game/interface/Map.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void PauseMenu::OnOpen() { engine::Time::TimeScale = 0; }

void PauseMenu::OnClose() { engine::Time::TimeScale = 1; }

void PauseMenu::Continue() { Close(); }

void PauseMenu::TryExit() {
    Dialog::Instance->ShowMessage(
        engine::Localization::Localize("Dialog.Abort"), [] {},
        [self = engine::Handle<PauseMenu>(this)] {
            if (auto* pause = self.Get()) pause->Exit();
        });
}

void PauseMenu::Exit() {
    // Exit does not close the screen, so the clock is restarted here rather than through OnClose.
    engine::Time::TimeScale = 1;
    // The map is looked up when the callback runs, in the new scene.
    Navigator::OnStart = [] { Map::Instance->Open(); };
    Navigator::Instance->LoadScene("Main");
}

}  // namespace thornvale
