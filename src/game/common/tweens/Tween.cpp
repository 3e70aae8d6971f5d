/*
 * Supplies the game-time clock and the operations that animate a grid's spacing or a float passed
 * to a callback. The shorter overloads forward to the full ones, which pass an Animation to Run.
 */
#include "game/common/tweens/Tween.h"

#include <utility>

#include "engine/core/Time.h"

namespace thornvale {

float Tween::Now() const { return engine::Time::GameTime(); }

Tween& Tween::Common(engine::GameObject& target, std::function<void(float)> callback, int tag, float from, float to,
                     float duration) {
    // Value already calls the callback with `from` while this argument is built, before Run picks
    // the tween.
    return Run<Tween>(target, Value(std::move(callback), tag, from, to, duration), true);
}

Tween& Tween::Common(engine::Component& target, std::function<void(float)> callback, int tag, float from, float to,
                     float duration) {
    return Common(target.GetGameObject(), std::move(callback), tag, from, to, duration);
}

Tween& Tween::Spacing(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to, float duration) {
    return Run<Tween>(target.GetGameObject(), Gap(target, from, to, duration));
}

Tween& Tween::Spacing(engine::GridLayout& target, engine::Vector2 to, float duration) {
    return Spacing(target, target.Spacing, to, duration);
}

}  // namespace thornvale
