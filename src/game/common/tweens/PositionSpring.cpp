/*
 * Each update computes the position from the saved one rather than the current one, so offsets do
 * not add up.
 */
#include "game/common/tweens/PositionSpring.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace thornvale {

void PositionSpring::Awake() { _pos = GetTransform().LocalPosition; }

void PositionSpring::OnEnable() {
    TweenBase::OnEnable();
    _amplitude = 1;
}

void PositionSpring::OnUpdate() {
    // With Dumping 0.5 the shake lasts two seconds; with 0 it never fades.
    _amplitude = std::max(0.0f, _amplitude - Dumping * engine::Time::DeltaTime());
    GetTransform().LocalPosition = _pos + (From + (To - From) * Sin()) * _amplitude;
    if (_amplitude <= 0) SetEnabled(false);
}

void PositionSpring::OnDisable() { GetTransform().LocalPosition = _pos; }

}  // namespace thornvale
