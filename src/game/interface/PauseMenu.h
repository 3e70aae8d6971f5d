#pragma once
// The pause screen of "Battle": while it is open the game clock stands still (time scale 0), while
// overlays, panel tweens and the message box, all on the real-time clock, keep moving. Leaving the
// battle from here is always confirmed first, and abandons it: no reward, nothing saved.

#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class PauseMenu : public BaseInterface, public SceneSingleton<PauseMenu> {
public:
    PauseMenu() : SceneSingleton(this) {}

    std::string ClassName() const override { return "PauseMenu"; }

    void Continue();
    // Asks whether to abandon the battle; cancelling leaves the pause screen open.
    void TryExit();
    void Exit();

protected:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace thornvale
