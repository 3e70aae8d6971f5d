#pragma once
// Animations of one property on the scaled game clock: they stop while the game is paused (time
// scale 0). Every operation writes the start value at once and returns the tween, on which the
// caller may set OnComplete or the curve. Forms without a start value start from the current one.
//
// The app adds the "tweens" frame stage once, after the routines and before the animators:
//     Tween::RegisterStage(sceneManager);

#include <functional>

#include "game/common/tweens/TweenComponent.h"

namespace engine {
class SceneManager;
}

namespace thornvale {

class Tween : public TweenComponent {
public:
    // Advances the tweens of both clocks, this one's and TweenUnscaled's.
    static void RegisterStage(engine::SceneManager& manager);

    // Any float through a callback, under the caller's tag (999 by convention). Taking over a
    // running animation keeps its OnComplete.
    static Tween& Common(engine::GameObject& target, std::function<void(float)> callback, int tag, float from,
                         float to, float duration);
    static Tween& Common(engine::Component& target, std::function<void(float)> callback, int tag, float from,
                         float to, float duration);

    // Taking over a running colour animation of a graphic keeps its OnComplete.
    static Tween& Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration);
    static Tween& Color(engine::Graphic& target, engine::Color to, float duration);
    static Tween& Color(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration);
    static Tween& Color(engine::SpriteRenderer& target, engine::Color to, float duration);

    // Colour animations between the current red, green and blue with the given alphas.
    static Tween& Alpha(engine::Graphic& target, float from, float to, float duration);
    static Tween& Alpha(engine::Graphic& target, float to, float duration);
    static Tween& Alpha(engine::SpriteRenderer& target, float from, float to, float duration);
    static Tween& Alpha(engine::SpriteRenderer& target, float to, float duration);
    static Tween& Alpha(engine::CanvasGroup& target, float from, float to, float duration);
    static Tween& Alpha(engine::CanvasGroup& target, float to, float duration);

    // The local position when `local`, else the world position.
    static Tween& Position(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                           bool local);
    // The local position, from where it is.
    static Tween& Position(engine::Transform& target, engine::Vector3 to, float duration);

    static Tween& Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration);
    static Tween& Scale(engine::Transform& target, engine::Vector3 to, float duration);
    // To or between uniform scales.
    static Tween& Scale(engine::Transform& target, float to, float duration);
    static Tween& Scale(engine::Transform& target, float from, float to, float duration);

    static Tween& FillAmount(engine::Image& target, float from, float to, float duration);
    static Tween& FillAmount(engine::Image& target, float to, float duration);

    static Tween& Spacing(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to, float duration);
    static Tween& Spacing(engine::GridLayout& target, engine::Vector2 to, float duration);

    static Tween& Volume(engine::AudioSource& target, float from, float to, float duration);
    static Tween& Volume(engine::AudioSource& target, float to, float duration);

protected:
    float Now() const override;
};

}  // namespace thornvale
