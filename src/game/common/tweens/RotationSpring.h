#pragma once

#include "engine/core/Vector3.h"
#include "game/common/tweens/TweenBase.h"

namespace thornvale {

// Swings the angle about Axis between From and To degrees around the angle it had when enabled, and
// puts it back when disabled.
class RotationSpring : public TweenBase {
public:
    thornvale::Axis Axis = thornvale::Axis::Z;
    float From = 0;
    float To = 0;

    // The local Euler angles (x, y, z) with the one about Axis replaced by `angle`.
    engine::Vector3 GetRotation(float angle) const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float _rotation = 0;
};

}  // namespace thornvale
