#pragma once

#include "game/common/tweens/TweenBase.h"

namespace thornvale {

// A steady spin: the angle about Axis is Speed × time + Period degrees.
class Rotation : public TweenBase {
public:
    thornvale::Axis Axis = thornvale::Axis::Z;

protected:
    void OnUpdate() override;
};

}  // namespace thornvale
