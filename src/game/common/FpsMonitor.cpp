/*
 * Averages the per-frame rates over an interval, then publishes the result to the label and to the
 * static Fps, which keeps its last value while the object is inactive.
 */
#include "game/common/FpsMonitor.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace thornvale {

void FpsMonitor::Start() {
    _timeleft = UpdateInterval;
    GetGameObject().SetActive(false);
}

void FpsMonitor::Update() {
    float delta = engine::Time::UnscaledDeltaTime();
    _timeleft -= delta;
    // A frame that took no time says nothing about the rate.
    if (delta > 0) _accum += engine::Time::TimeScale / delta;
    ++_frames;
    if (_timeleft > 0) return;
    // A mean of rates, not frames over time: frames of 0.01 s and 0.04 s give (100 + 25) / 2 =
    // 62.5.
    float rate = _accum / static_cast<float>(_frames);
    if (auto* text = Text.Get()) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.0f FPS ", static_cast<double>(rate));
        text->SetText(shown);
        text->Color = rate >= 30 ? ColorNormal : rate >= 10 ? ColorWarning : ColorCritical;
    }
    _accum = 0;
    _frames = 0;
    _timeleft = UpdateInterval;
    Fps = rate;
}

}  // namespace thornvale
