/*
 * Flips the monitor object's own active flag when F goes down; an empty handle is ignored.
 */
#include "game/common/FpsMonitorSwitch.h"

#include "engine/core/Input.h"

namespace thornvale {

void FpsMonitorSwitch::Update() {
    if (!engine::Input::GetKeyDown("F")) return;
    if (auto* monitor = Monitor.Get()) monitor->SetActive(!monitor->ActiveSelf());
}

}  // namespace thornvale
