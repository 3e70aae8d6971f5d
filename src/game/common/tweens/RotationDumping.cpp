#include "game/common/tweens/RotationDumping.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace thornvale {

void RotationDumping::SpeedUp(float add) {
    if (Speed > 0) _speed = std::clamp(_speed + add, 0.0f, Speed);
    else _speed = std::clamp(_speed - add, Speed, 0.0f);
}

void RotationDumping::OnUpdate() {
    float delta = engine::Time::DeltaTime();
    if (Speed > 0) _speed = std::max(0.0f, _speed - Dumping * delta);
    else _speed = std::min(0.0f, _speed + Dumping * delta);
    _angle += _speed * delta;
    // The rotation is _angle about Axis and 0 about the others, so about X or Y the sprite is upright.
    GetTransform().LocalRotation = Axis == thornvale::Axis::Z ? _angle : 0;
}

}  // namespace thornvale
