#pragma once
// Animations of one property on the scaled game clock: they stop while the game is paused (time
// scale 0). Every operation writes the start value at once and returns the tween, on which the
// caller may set OnComplete or the curve. Forms without a start value start from the current one.
// Taking over a running colour animation of a graphic, or a Common one, keeps its OnComplete.
// TweenComponent::AdvanceAll is the "tweens" frame stage, after the routines and before the
// animators.

#include <functional>

#include "engine/ui/GridLayout.h"
#include "game/common/tweens/TweenOperations.h"

namespace thornvale {

class Tween : public TweenOperations<Tween, true, 6> {
public:
    // Any float through a callback, under the caller's tag (999 by convention).
    static Tween& Common(engine::GameObject& target, std::function<void(float)> callback, int tag, float from, float to,
                         float duration);
    static Tween& Common(engine::Component& target, std::function<void(float)> callback, int tag, float from, float to,
                         float duration);

    static Tween& Spacing(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to, float duration);
    static Tween& Spacing(engine::GridLayout& target, engine::Vector2 to, float duration);

protected:
    float Now() const override;
};

}  // namespace thornvale
