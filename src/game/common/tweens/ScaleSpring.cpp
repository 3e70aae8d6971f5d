/*
 * Multiplies the scale saved at enabling by a fading pulse, and restores it on disabling so that
 * repeated pulses do not build up.
 */
#include "game/common/tweens/ScaleSpring.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace thornvale {

ScaleSpring& ScaleSpring::Begin(engine::GameObject& target, float from, float to, float speed, float dumping) {
    auto* spring = target.GetComponent<ScaleSpring>();
    // Reuses an existing spring, so one object does not get two writing the same scale.
    if (!spring) spring = &target.AddComponent<ScaleSpring>();
    spring->Speed = speed;
    spring->From = from;
    spring->To = to;
    spring->Dumping = dumping;
    spring->SetEnabled(true);
    return *spring;
}

void ScaleSpring::OnEnable() {
    TweenBase::OnEnable();
    _scale = GetTransform().LocalScale;
    _amplitude = 1;
}

void ScaleSpring::OnUpdate() {
    _amplitude = std::max(0.0f, _amplitude - Dumping * engine::Time::DeltaTime());
    // From 1 to 1.2 at Sin 1 and amplitude 0.5 gives a factor of 1.1.
    GetTransform().LocalScale = _scale * (From + (To - From) * Sin() * _amplitude);
    if (_amplitude <= 0) SetEnabled(false);
}

void ScaleSpring::OnDisable() { GetTransform().LocalScale = _scale; }

}  // namespace thornvale
