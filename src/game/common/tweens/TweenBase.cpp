/*
 * Keeps the clock and phase that derived animations read in OnUpdate, and limits rotation to the Z
 * axis.
 */
#include "game/common/tweens/TweenBase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common/CRandom.h"

namespace thornvale {

// The factor turns degrees into radians: Period 90 at time 0 gives (1 + 1) * 0.5 = 1.
float TweenBase::Sin() const { return (std::sin(Speed * _time + Period * 0.017453292f) + 1) * 0.5f; }

void TweenBase::Start() {
    if (RandomPeriod) Period = static_cast<float>(CRandom::Next() % 360);
}

void TweenBase::OnEnable() {
    if (!SaveState) _time = 0;
}

void TweenBase::Update() {
    // Runs before the clock moves, so the first update after a reset sees _time 0.
    OnUpdate();
    _time += engine::Time::DeltaTime();
}

float TweenBase::LocalAngle(const engine::Transform& transform, Axis axis) {
    return axis == Axis::Z ? transform.LocalRotation : 0;
}

void TweenBase::SetLocalAngle(engine::Transform& transform, Axis axis, float degrees) {
    if (axis == Axis::Z) transform.LocalRotation = degrees;
}

}  // namespace thornvale
