#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace thornvale {

// Shows the frame rate, measured over UpdateInterval seconds of real time, as "60 FPS " coloured by
// how healthy it is. Each frame counts as time scale ÷ its real duration, so a paused game shows 0.
// The monitor deactivates its object when it starts: FpsMonitorSwitch turns it on and off.
class FpsMonitor : public engine::Component {
public:
    float UpdateInterval = 0.5f;
    // The last measured rate.
    static inline float Fps = 0;
    engine::Handle<engine::Text> Text;
    // 30 frames per second and above.
    engine::Color ColorNormal{0, 1, 0, 1};
    // 10 and above.
    engine::Color ColorWarning{1, 1, 0, 1};
    engine::Color ColorCritical{1, 0, 0, 1};

protected:
    void Start() override;
    void Update() override;

private:
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
};

}  // namespace thornvale
