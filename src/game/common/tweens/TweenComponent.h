#pragma once
// What Tween and TweenUnscaled share: one running animation of one property of the object the
// component sits on, from a start value to an end value over a duration, eased by a curve.
//
// A new animation finds the tween component of its kind (its tag) on the object and takes it over:
// the old animation never writes its end value and its OnComplete is dropped (Color on a graphic
// and Common in Tween keep it). The "tweens" frame stage advances every running tween once per
// frame on its own clock. When an animation ends its component is removed (tag -1, destroyed), so a
// later animation on the object gets a new one.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Graphic;
class GridLayout;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace thornvale {

class TweenComponent : public engine::Component {
public:
    engine::AnimationCurve AnimationCurve;
    // Runs once after the animation wrote its end value; never for an animation taken over.
    std::function<void()> OnComplete;

    // The "tweens" frame stage: advances every running tween of both clocks. Tweens started during
    // it (by completion callbacks) first advance in the next frame. An exception from a step or a
    // callback is logged and the other tweens go on.
    static void AdvanceAll();

    bool IsRunning() const { return _type != EndedTag; }

protected:
    static constexpr int EndedTag = -1;
    // Sprite colour animations take over only each other.
    static constexpr int SpriteColorTag = -2;

    struct Animation {
        int Tag = 0;
        float Duration = 0;
        std::function<void(float progress)> Update;
        std::function<void()> Complete;
    };

    // The clock of the tween's class, in seconds.
    virtual float Now() const = 0;

    // Each writes the start value at once and gives the steps that animate the property. The steps
    // keep plain pointers to the target: it lives on the tween's own object, which owns both.
    static Animation GraphicColor(engine::Graphic& target, engine::Color from, engine::Color to, float duration);
    static Animation SpriteColor(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration);
    static Animation GroupAlpha(engine::CanvasGroup& target, float from, float to, float duration);
    static Animation Move(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                          bool local);
    static Animation Resize(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration);
    static Animation Fill(engine::Image& target, float from, float to, float duration);
    static Animation Gap(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to, float duration);
    static Animation Loudness(engine::AudioSource& target, int tag, float from, float to, float duration);
    static Animation Value(std::function<void(float)> callback, int tag, float from, float to, float duration);

    // Starts the animation on the object's tween of class T with the same tag, else on a new one.
    template <class T>
    static T& Run(engine::GameObject& object, Animation animation, bool keepOnComplete = false) {
        T* tween = nullptr;
        for (T* candidate : object.GetComponents<T>()) {
            if (candidate->_type == animation.Tag) {
                tween = candidate;
                break;
            }
        }
        if (!tween) tween = &object.AddComponent<T>();
        tween->Begin(std::move(animation), keepOnComplete);
        return *tween;
    }

private:
    void Begin(Animation animation, bool keepOnComplete);
    void Advance();

    float _timeout = 0;
    std::function<void(float)> _update;
    std::function<void()> _complete;
    int _type = EndedTag;
    float _start = 0;
    float _duration = 0;
    // Counts the animations begun, so a step that starts another one on this tween is noticed.
    unsigned _generation = 0;
    bool _listed = false;

    static std::vector<engine::Handle<TweenComponent>>& Running();
};

}  // namespace thornvale
