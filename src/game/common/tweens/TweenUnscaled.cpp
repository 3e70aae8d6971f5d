#include "game/common/tweens/TweenUnscaled.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace thornvale {
namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

float TweenUnscaled::Now() const { return engine::Time::RealTime(); }

TweenUnscaled& TweenUnscaled::Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), GraphicColor(target, from, to, duration));
}

TweenUnscaled& TweenUnscaled::Color(engine::Graphic& target, engine::Color to, float duration) {
    return Color(target, target.Color, to, duration);
}

TweenUnscaled& TweenUnscaled::Color(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), SpriteColor(target, from, to, duration));
}

TweenUnscaled& TweenUnscaled::Color(engine::SpriteRenderer& target, engine::Color to, float duration) {
    return Color(target, target.Color, to, duration);
}

TweenUnscaled& TweenUnscaled::Alpha(engine::Graphic& target, float from, float to, float duration) {
    return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
}

TweenUnscaled& TweenUnscaled::Alpha(engine::Graphic& target, float to, float duration) {
    return Alpha(target, target.Color.a, to, duration);
}

TweenUnscaled& TweenUnscaled::Alpha(engine::SpriteRenderer& target, float from, float to, float duration) {
    return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
}

TweenUnscaled& TweenUnscaled::Alpha(engine::SpriteRenderer& target, float to, float duration) {
    return Alpha(target, target.Color.a, to, duration);
}

TweenUnscaled& TweenUnscaled::Alpha(engine::CanvasGroup& target, float from, float to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), GroupAlpha(target, from, to, duration));
}

TweenUnscaled& TweenUnscaled::Alpha(engine::CanvasGroup& target, float to, float duration) {
    return Alpha(target, target.Alpha, to, duration);
}

TweenUnscaled& TweenUnscaled::Position(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                       bool local) {
    return Run<TweenUnscaled>(target.GetGameObject(), Move(target, from, to, duration, local));
}

TweenUnscaled& TweenUnscaled::Position(engine::Transform& target, engine::Vector3 to, float duration) {
    return Position(target, target.LocalPosition, to, duration, true);
}

TweenUnscaled& TweenUnscaled::Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), Resize(target, from, to, duration));
}

TweenUnscaled& TweenUnscaled::Scale(engine::Transform& target, engine::Vector3 to, float duration) {
    return Scale(target, target.LocalScale, to, duration);
}

TweenUnscaled& TweenUnscaled::Scale(engine::Transform& target, float to, float duration) {
    return Scale(target, target.LocalScale, {to, to, to}, duration);
}

TweenUnscaled& TweenUnscaled::Scale(engine::Transform& target, float from, float to, float duration) {
    return Scale(target, {from, from, from}, {to, to, to}, duration);
}

TweenUnscaled& TweenUnscaled::FillAmount(engine::Image& target, float from, float to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), Fill(target, from, to, duration));
}

TweenUnscaled& TweenUnscaled::FillAmount(engine::Image& target, float to, float duration) {
    return FillAmount(target, target.FillAmount, to, duration);
}

TweenUnscaled& TweenUnscaled::Volume(engine::AudioSource& target, float from, float to, float duration) {
    return Run<TweenUnscaled>(target.GetGameObject(), Loudness(target, 5, from, to, duration));
}

TweenUnscaled& TweenUnscaled::Volume(engine::AudioSource& target, float to, float duration) {
    return Volume(target, target.Volume(), to, duration);
}

}  // namespace thornvale
