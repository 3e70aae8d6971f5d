/*
 * Puts the shared tween operations on the real-time clock.
 */
#include "game/common/tweens/TweenUnscaled.h"

#include "engine/core/Time.h"

namespace thornvale {

float TweenUnscaled::Now() const { return engine::Time::RealTime(); }

}  // namespace thornvale
