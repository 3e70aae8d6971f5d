#pragma once
// Animations of one property on the real-time clock: they run on while the game is paused, for
// overlays and panels. The operations of Tween without Spacing and Common; every one clears the
// OnComplete of the animation it takes over. The "tweens" stage advances these too.

#include "game/common/tweens/TweenOperations.h"

namespace thornvale {

class TweenUnscaled : public TweenOperations<TweenUnscaled, false, 5> {
protected:
    float Now() const override;
};

}  // namespace thornvale
