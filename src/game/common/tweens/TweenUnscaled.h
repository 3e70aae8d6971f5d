#pragma once
// Animations of one property on the real-time clock: they run on while the game is paused, for
// overlays and panels. The same operations as Tween, without Spacing and Common; every one clears
// the OnComplete of the animation it takes over. The "tweens" stage of Tween::RegisterStage
// advances these too.

#include "game/common/tweens/TweenComponent.h"

namespace thornvale {

class TweenUnscaled : public TweenComponent {
public:
    static TweenUnscaled& Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration);
    static TweenUnscaled& Color(engine::Graphic& target, engine::Color to, float duration);
    static TweenUnscaled& Color(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration);
    static TweenUnscaled& Color(engine::SpriteRenderer& target, engine::Color to, float duration);

    // Colour animations between the current red, green and blue with the given alphas.
    static TweenUnscaled& Alpha(engine::Graphic& target, float from, float to, float duration);
    static TweenUnscaled& Alpha(engine::Graphic& target, float to, float duration);
    static TweenUnscaled& Alpha(engine::SpriteRenderer& target, float from, float to, float duration);
    static TweenUnscaled& Alpha(engine::SpriteRenderer& target, float to, float duration);
    static TweenUnscaled& Alpha(engine::CanvasGroup& target, float from, float to, float duration);
    static TweenUnscaled& Alpha(engine::CanvasGroup& target, float to, float duration);

    // The local position when `local`, else the world position.
    static TweenUnscaled& Position(engine::Transform& target, engine::Vector3 from, engine::Vector3 to,
                                   float duration, bool local);
    // The local position, from where it is.
    static TweenUnscaled& Position(engine::Transform& target, engine::Vector3 to, float duration);

    static TweenUnscaled& Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration);
    static TweenUnscaled& Scale(engine::Transform& target, engine::Vector3 to, float duration);
    // To or between uniform scales.
    static TweenUnscaled& Scale(engine::Transform& target, float to, float duration);
    static TweenUnscaled& Scale(engine::Transform& target, float from, float to, float duration);

    static TweenUnscaled& FillAmount(engine::Image& target, float from, float to, float duration);
    static TweenUnscaled& FillAmount(engine::Image& target, float to, float duration);

    static TweenUnscaled& Volume(engine::AudioSource& target, float from, float to, float duration);
    static TweenUnscaled& Volume(engine::AudioSource& target, float to, float duration);

protected:
    float Now() const override;
};

}  // namespace thornvale
