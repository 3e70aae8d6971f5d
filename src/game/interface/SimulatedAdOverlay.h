#pragma once
// The stand-in "ad" of the simulated ad service (the desktop and headless runs): a full-screen
// overlay above everything, a picture, the seconds until the reward, and a close control. Closing
// before the countdown ends skips the ad; after it, the ad was watched. The overlay goes when the
// service stops showing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace thornvale {

class SimulatedAdOverlay : public engine::Component {
public:
    engine::Handle<engine::Text> Countdown;
    engine::Handle<engine::Text> CloseCaption;

    // Puts the overlay up in the scene.
    static SimulatedAdOverlay& Build(engine::Scene& scene);

    void Close();

protected:
    void Update() override;
};

}  // namespace thornvale
