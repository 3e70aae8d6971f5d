/*
 * Offsets the angle saved at enabling by a swing between From and To. Because disabling restores
 * that angle, the next enabling starts from the same rest angle.
 */
#include "game/common/tweens/RotationSpring.h"

#include "engine/core/Transform.h"

namespace thornvale {

engine::Vector3 RotationSpring::GetRotation(float angle) const {
    // Only z has a stored rotation, so x and y start at 0.
    engine::Vector3 euler{0, 0, GetTransform().LocalRotation};
    switch (Axis) {
        case thornvale::Axis::X: euler.x = angle; break;
        case thornvale::Axis::Y: euler.y = angle; break;
        case thornvale::Axis::Z: euler.z = angle; break;
    }
    return euler;
}

void RotationSpring::OnEnable() {
    TweenBase::OnEnable();
    _rotation = LocalAngle(GetTransform(), Axis);
}

void RotationSpring::OnUpdate() { SetLocalAngle(GetTransform(), Axis, _rotation + From + (To - From) * Sin()); }

void RotationSpring::OnDisable() { SetLocalAngle(GetTransform(), Axis, _rotation); }

}  // namespace thornvale
