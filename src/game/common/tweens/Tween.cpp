#include "game/common/tweens/Tween.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"

namespace thornvale {
namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void Tween::RegisterStage(engine::SceneManager& manager) { manager.AddFrameStage("tweens", &AdvanceAll); }

float Tween::Now() const { return engine::Time::GameTime(); }

Tween& Tween::Common(engine::GameObject& target, std::function<void(float)> callback, int tag, float from, float to,
                     float duration) {
    return Run<Tween>(target, Value(std::move(callback), tag, from, to, duration), true);
}

Tween& Tween::Common(engine::Component& target, std::function<void(float)> callback, int tag, float from, float to,
                     float duration) {
    return Common(target.GetGameObject(), std::move(callback), tag, from, to, duration);
}

Tween& Tween::Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration) {
    return Run<Tween>(target.GetGameObject(), GraphicColor(target, from, to, duration), true);
}

Tween& Tween::Color(engine::Graphic& target, engine::Color to, float duration) {
    return Color(target, target.Color, to, duration);
}

Tween& Tween::Color(engine::SpriteRenderer& target, engine::Color from, engine::Color to, float duration) {
    return Run<Tween>(target.GetGameObject(), SpriteColor(target, from, to, duration));
}

Tween& Tween::Color(engine::SpriteRenderer& target, engine::Color to, float duration) {
    return Color(target, target.Color, to, duration);
}

Tween& Tween::Alpha(engine::Graphic& target, float from, float to, float duration) {
    return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
}

Tween& Tween::Alpha(engine::Graphic& target, float to, float duration) {
    return Alpha(target, target.Color.a, to, duration);
}

Tween& Tween::Alpha(engine::SpriteRenderer& target, float from, float to, float duration) {
    return Color(target, WithAlpha(target.Color, from), WithAlpha(target.Color, to), duration);
}

Tween& Tween::Alpha(engine::SpriteRenderer& target, float to, float duration) {
    return Alpha(target, target.Color.a, to, duration);
}

Tween& Tween::Alpha(engine::CanvasGroup& target, float from, float to, float duration) {
    return Run<Tween>(target.GetGameObject(), GroupAlpha(target, from, to, duration));
}

Tween& Tween::Alpha(engine::CanvasGroup& target, float to, float duration) {
    return Alpha(target, target.Alpha, to, duration);
}

Tween& Tween::Position(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                       bool local) {
    return Run<Tween>(target.GetGameObject(), Move(target, from, to, duration, local));
}

Tween& Tween::Position(engine::Transform& target, engine::Vector3 to, float duration) {
    return Position(target, target.LocalPosition, to, duration, true);
}

Tween& Tween::Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration) {
    return Run<Tween>(target.GetGameObject(), Resize(target, from, to, duration));
}

Tween& Tween::Scale(engine::Transform& target, engine::Vector3 to, float duration) {
    return Scale(target, target.LocalScale, to, duration);
}

Tween& Tween::Scale(engine::Transform& target, float to, float duration) {
    return Scale(target, target.LocalScale, {to, to, to}, duration);
}

Tween& Tween::Scale(engine::Transform& target, float from, float to, float duration) {
    return Scale(target, {from, from, from}, {to, to, to}, duration);
}

Tween& Tween::FillAmount(engine::Image& target, float from, float to, float duration) {
    return Run<Tween>(target.GetGameObject(), Fill(target, from, to, duration));
}

Tween& Tween::FillAmount(engine::Image& target, float to, float duration) {
    return FillAmount(target, target.FillAmount, to, duration);
}

Tween& Tween::Spacing(engine::GridLayout& target, engine::Vector2 from, engine::Vector2 to, float duration) {
    return Run<Tween>(target.GetGameObject(), Gap(target, from, to, duration));
}

Tween& Tween::Spacing(engine::GridLayout& target, engine::Vector2 to, float duration) {
    return Spacing(target, target.Spacing, to, duration);
}

Tween& Tween::Volume(engine::AudioSource& target, float from, float to, float duration) {
    return Run<Tween>(target.GetGameObject(), Loudness(target, 6, from, to, duration));
}

Tween& Tween::Volume(engine::AudioSource& target, float to, float duration) {
    return Volume(target, target.Volume(), to, duration);
}

}  // namespace thornvale
