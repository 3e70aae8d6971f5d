/*
 * Runs the animations: a factory method writes the start value and returns the steps as an
 * Animation, Begin stores them with the clock time and lists the tween in Running, and AdvanceAll
 * calls Advance on the listed tweens. Advance feeds the eased progress to the update step or, once
 * the time is up, retires the component and runs the end steps. Both clocks share the one list;
 * the virtual Now tells them apart.
 */
#include "game/common/tweens/TweenComponent.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogException.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"

namespace thornvale {
namespace {

// Unclamped, so a curve that overshoots carries the property past its end.
engine::Color Mix(engine::Color from, engine::Color to, float p) {
    return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
            from.a + (to.a - from.a) * p};
}

}  // namespace

std::vector<engine::Handle<TweenComponent>>& TweenComponent::Running() {
    static std::vector<engine::Handle<TweenComponent>> running;
    return running;
}

void TweenComponent::AdvanceAll() {
    auto& running = Running();
    // A step may start a tween and so append to this vector, which can reallocate it. Hence the
    // index instead of an iterator, and the count taken beforehand, which leaves new entries for
    // the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        auto* tween = running[i].Get();
        // A disabled tween is skipped but stays listed. Its start time does not move, so on return
        // it jumps to where the clock has got to.
        if (!tween || !tween->IsRunning() || !tween->IsActiveAndEnabled()) continue;
        try {
            tween->Advance();
        } catch (...) {
            engine::LogException(std::current_exception(), "a tween of '" + tween->GetGameObject().Name + "'");
        }
    }
    // Entries are erased only after the loop, so its indexes stay valid. Clearing _listed lets a
    // later Begin list the component again.
    std::erase_if(running, [](const engine::Handle<TweenComponent>& handle) {
        auto* tween = handle.Get();
        if (tween && tween->IsRunning()) return false;
        if (tween) tween->_listed = false;
        return true;
    });
}

void TweenComponent::Begin(Animation animation, bool keepOnComplete) {
    // Tells an Advance that is still inside a step of this tween that its own step is outdated.
    ++_generation;
    _start = Now();
    _duration = animation.Duration;
    _timeout = _start + animation.Duration;
    _update = std::move(animation.Update);
    _complete = std::move(animation.Complete);
    _type = animation.Tag;
    SetEnabled(true);
    if (!keepOnComplete) OnComplete = nullptr;
    // A tween taken over while running is already in the list; a second entry would advance it
    // twice a frame.
    if (!_listed) {
        _listed = true;
        Running().emplace_back(this);
    }
}

void TweenComponent::Advance() {
    float now = Now();
    // With duration 0, _timeout equals _start, so the first advance goes to the end steps and the
    // division below is not reached.
    if (now < _timeout) {
        // Begun at 10 with duration 2, the clock at 10.5 gives the curve 0.25.
        float progress = AnimationCurve.Evaluate((now - _start) / _duration);
        // Moved out while it runs: the step may start another animation on this very tween.
        auto update = std::move(_update);
        unsigned generation = _generation;
        try {
            update(progress);
        } catch (...) {
            // The step is put back after an exception too, so the tween tries it again in the next
            // frame.
            if (generation == _generation) _update = std::move(update);
            throw;
        }
        // After a nested Begin, _update already holds the new animation's step and must not be
        // overwritten.
        if (generation == _generation) _update = std::move(update);
        return;
    }
    // Removed before the end steps run, so that a new animation they start gets a tween of its own.
    auto complete = std::exchange(_complete, nullptr);
    auto onComplete = std::exchange(OnComplete, nullptr);
    _update = nullptr;
    _type = EndedTag;
    GetGameObject().GetScene().Destroy(*this);
    // Writes the exact end value, whatever the curve gives at 1, before the caller's callback
    // runs. If it throws, that callback is skipped.
    complete();
    if (onComplete) onComplete();
}

TweenComponent::Animation TweenComponent::GraphicColor(engine::Graphic& target, engine::Color from, engine::Color to,
                                                       float duration) {
    target.Color = from;
    auto* graphic = &target;
    return {0, duration, [=](float p) { graphic->Color = Mix(from, to, p); }, [=] { graphic->Color = to; }};
}

TweenComponent::Animation TweenComponent::SpriteColor(engine::SpriteRenderer& target, engine::Color from,
                                                      engine::Color to, float duration) {
    target.Color = from;
    auto* sprite = &target;
    return {SpriteColorTag, duration, [=](float p) { sprite->Color = Mix(from, to, p); }, [=] { sprite->Color = to; }};
}

TweenComponent::Animation TweenComponent::GroupAlpha(engine::CanvasGroup& target, float from, float to,
                                                     float duration) {
    target.Alpha = from;
    auto* group = &target;
    return {1, duration, [=](float p) { group->Alpha = from + (to - from) * p; }, [=] { group->Alpha = to; }};
}

TweenComponent::Animation TweenComponent::Move(engine::Transform& target, engine::Vector3 from, engine::Vector3 to,
                                               float duration, bool local) {
    auto* transform = &target;
    auto write = [transform, local](engine::Vector3 position) {
        if (local) transform->LocalPosition = position;
        else transform->SetPosition(position);
    };
    write(from);
    // Local and world moves share tag 2, so either kind takes over the other on the same object
    // and tween class.
    return {2, duration, [=](float p) { write(from + (to - from) * p); }, [=] { write(to); }};
}

TweenComponent::Animation TweenComponent::Resize(engine::Transform& target, engine::Vector3 from, engine::Vector3 to,
                                                 float duration) {
    target.LocalScale = from;
    auto* transform = &target;
    return {3, duration, [=](float p) { transform->LocalScale = from + (to - from) * p; },
            [=] { transform->LocalScale = to; }};
}

TweenComponent::Animation TweenComponent::Fill(engine::Image& target, float from, float to, float duration) {
    target.FillAmount = from;
    auto* image = &target;
    return {4, duration, [=](float p) { image->FillAmount = from + (to - from) * p; }, [=] { image->FillAmount = to; }};
}

TweenComponent::Animation TweenComponent::Gap(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to,
                                              float duration) {
    target.Spacing = from;
    auto* grid = &target;
    return {5, duration, [=](float p) { grid->Spacing = from + (to - from) * p; }, [=] { grid->Spacing = to; }};
}

TweenComponent::Animation TweenComponent::Loudness(engine::AudioSource& target, int tag, float from, float to,
                                                   float duration) {
    target.SetVolume(from);
    auto* source = &target;
    // The tag comes from the caller because the two tween classes number their volume animations
    // differently.
    return {tag, duration, [=](float p) { source->SetVolume(from + (to - from) * p); }, [=] { source->SetVolume(to); }};
}

TweenComponent::Animation TweenComponent::Value(std::function<void(float)> callback, int tag, float from, float to,
                                                float duration) {
    callback(from);
    // Each lambda holds its own copy of the callback, so state stored inside the callable is not
    // shared between the update and the end step.
    return {tag, duration, [=](float p) { callback(from + (to - from) * p); }, [=] { callback(to); }};
}

}  // namespace thornvale
