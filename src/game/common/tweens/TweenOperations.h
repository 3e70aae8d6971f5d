/*
 * Turns each call into a running animation: the overloads without a start value read the current
 * one and forward to the full form, which has a TweenComponent factory build the Animation and
 * passes it to Run. The factory writes the start value before Run looks for a tween to take over.
 * The tag set by the factory decides which animations replace each other on an object, so two
 * properties with different tags can be animated side by side.
 */
#pragma once
// The operations Tween and TweenUnscaled share, written once for both clocks. Self is the tween
// class (its clock); a colour animation of a graphic keeps a taken-over OnComplete when
// KeepGraphicCallback; volume animations carry VolumeTag.

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/common/tweens/TweenComponent.h"

namespace thornvale {

// Run searches only for components of class Self, so a scaled and an unscaled animation of the
// same property do not take each other over: both run and both write.
template <class Self, bool KeepGraphicCallback, int VolumeTag>
class TweenOperations : public TweenComponent {
public:
    static Self& Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration) {
        return Run<Self>(target.GetGameObject(), GraphicColor(target, from, to, duration), KeepGraphicCallback);
    }
    static Self& Color(engine::Graphic& target, engine::Color to, float duration) {
        // The current colour is copied into the by-value `from` parameter, so later writes to the
        // target do not shift the start.
        return Color(target, target.Color, to, duration);
    }
    static Self& Color(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration) {
        // No keep flag here, so the OnComplete of a sprite animation taken over is cleared for
        // both clocks.
        return Run<Self>(target.GetGameObject(), SpriteColor(target, from, to, duration));
    }
    static Self& Color(engine::SpriteRenderer& target, engine::Color to, float duration) {
        return Color(target, target.Color, to, duration);
    }

    // Colour animations between the current red, green and blue with the given alphas.
    static Self& Alpha(engine::Graphic& target, float from, float to, float duration) {
        // Shares the tag of the graphic's colour animations. Taking one over midway freezes red,
        // green and blue at their values of that moment, because both ends use them.
        return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
    }
    static Self& Alpha(engine::Graphic& target, float to, float duration) {
        return Alpha(target, target.Color.a, to, duration);
    }
    static Self& Alpha(engine::SpriteRenderer& target, float from, float to, float duration) {
        return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
    }
    static Self& Alpha(engine::SpriteRenderer& target, float to, float duration) {
        return Alpha(target, target.Color.a, to, duration);
    }
    static Self& Alpha(engine::CanvasGroup& target, float from, float to, float duration) {
        // A group's alpha has a tag of its own, so it leaves a colour animation on the same object
        // running.
        return Run<Self>(target.GetGameObject(), GroupAlpha(target, from, to, duration));
    }
    static Self& Alpha(engine::CanvasGroup& target, float to, float duration) {
        return Alpha(target, target.Alpha, to, duration);
    }

    // The local position when `local`, else the world position.
    static Self& Position(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                          bool local) {
        return Run<Self>(target.GetGameObject(), Move(target, from, to, duration, local));
    }
    // The local position, from where it is.
    static Self& Position(engine::Transform& target, engine::Vector3 to, float duration) {
        return Position(target, target.LocalPosition, to, duration, true);
    }

    static Self& Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration) {
        return Run<Self>(target.GetGameObject(), Resize(target, from, to, duration));
    }
    static Self& Scale(engine::Transform& target, engine::Vector3 to, float duration) {
        return Scale(target, target.LocalScale, to, duration);
    }
    // To or between uniform scales.
    static Self& Scale(engine::Transform& target, float to, float duration) {
        // The current scale need not be uniform: from (1, 2, 1) to 3, half progress gives (2, 2.5,
        // 2).
        return Scale(target, target.LocalScale, {to, to, to}, duration);
    }
    static Self& Scale(engine::Transform& target, float from, float to, float duration) {
        return Scale(target, {from, from, from}, {to, to, to}, duration);
    }

    static Self& FillAmount(engine::Image& target, float from, float to, float duration) {
        return Run<Self>(target.GetGameObject(), Fill(target, from, to, duration));
    }
    static Self& FillAmount(engine::Image& target, float to, float duration) {
        return FillAmount(target, target.FillAmount, to, duration);
    }

    static Self& Volume(engine::AudioSource& target, float from, float to, float duration) {
        // In Tween the tag is 6 because Gap uses 5; with the same tag, a volume animation would
        // take over a spacing one.
        return Run<Self>(target.GetGameObject(), Loudness(target, VolumeTag, from, to, duration));
    }
    static Self& Volume(engine::AudioSource& target, float to, float duration) {
        return Volume(target, target.Volume(), to, duration);
    }

private:
    // Works on a copy, so the target's colour changes only when the animation writes it.
    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace thornvale
