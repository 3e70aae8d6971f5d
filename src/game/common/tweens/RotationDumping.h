#pragma once

#include "game/common/tweens/TweenBase.h"

namespace thornvale {

// A spin that is pushed by SpeedUp and slows down by itself: the sign of Speed gives the direction
// and its size the top speed (degrees per second), Dumping the deceleration (degrees per second²).
class RotationDumping : public TweenBase {
public:
    thornvale::Axis Axis = thornvale::Axis::Z;
    float Dumping = 0;

    void SpeedUp(float add);
    void Stop() { _speed = 0; }

protected:
    void OnUpdate() override;

private:
    float _speed = 0;
    float _angle = 0;
};

}  // namespace thornvale
