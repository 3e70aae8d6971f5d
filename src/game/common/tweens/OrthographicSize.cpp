#include "game/common/tweens/OrthographicSize.h"

#include "engine/core/Time.h"

namespace thornvale {

void OrthographicSize::Tween(float target, float time) {
    auto* camera = Camera.Get();
    if (!camera) return;
    _target = target;
    // Dividing by a zero time would make the step infinite, or NaN when already at the target.
    if (time <= 0) {
        camera->OrthographicSize = target;
        _step = 0;
    } else {
        _step = engine::Time::DeltaTime() * (target - camera->OrthographicSize) / time;
    }
    SetEnabled(true);
}

void OrthographicSize::Update() {
    auto* camera = Camera.Get();
    if (!camera || _step == 0) {
        SetEnabled(false);
        return;
    }
    camera->OrthographicSize += _step;
    if ((_step > 0 && camera->OrthographicSize >= _target) || (_step < 0 && camera->OrthographicSize <= _target)) {
        camera->OrthographicSize = _target;
        SetEnabled(false);
    }
}

}  // namespace thornvale
