#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace thornvale {

// Turns the frame-rate monitor's object on and off with the F key. It sits on an object that stays
// active (the monitor's parent, say), since the monitor deactivates its own object.
class FpsMonitorSwitch : public engine::Component {
public:
    engine::Handle<engine::GameObject> Monitor;

protected:
    void Update() override;
};

}  // namespace thornvale
