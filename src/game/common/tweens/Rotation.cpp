/*
 * Sets the angle afresh from _time at each update.
 */
#include "game/common/tweens/Rotation.h"

namespace thornvale {

void Rotation::OnUpdate() { SetLocalAngle(GetTransform(), Axis, Speed * _time + Period); }

}  // namespace thornvale
