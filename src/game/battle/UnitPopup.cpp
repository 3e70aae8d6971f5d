/*
 * Shows one floating text and removes it when its time is up. Initialize sets text, colours and a
 * jittered position; Start then launches the rise, the fade and the delayed destruction side by
 * side. Initialize has to come first, because the rise starts from the position it leaves.
 */
#include "game/battle/UnitPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/common/CRandom.h"
#include "game/common/tweens/ScaleSpring.h"
#include "game/common/tweens/Tween.h"

namespace thornvale {

constexpr int PopupJitter = 20;

void UnitPopup::Initialize(const std::string& text, engine::Color color, engine::Vector3 position) {
    if (auto* label = Text.Get()) {
        label->SetText(text);
        label->Color = color;
        label->OutlineColor = Darker(color);
    }
    auto& transform = GetTransform();
    // The world position is set before the jitter, which is added in the parent's local space.
    transform.SetPosition(position);
    // Two draws in this order: x, then y.
    auto x = static_cast<float>(CRandom::Next(-PopupJitter, PopupJitter));
    auto y = static_cast<float>(CRandom::Next(-PopupJitter, PopupJitter));
    transform.LocalPosition += engine::Vector3(x, y, 0);
}

engine::Color UnitPopup::Darker(engine::Color color) {
    // In HSV the brightness is the largest channel; scaling every channel keeps hue and saturation.
    return {color.r / 5, color.g / 5, color.b / 5, color.a};
}

void UnitPopup::Start() {
    if (auto* spring = GetGameObject().GetComponent<ScaleSpring>()) spring->SetEnabled(true);
    auto& transform = GetTransform();
    // With the default Offset, a popup at local (5, -3) rises to (5, 97).
    Tween::Position(transform, transform.LocalPosition, transform.LocalPosition + engine::Vector3(0, Offset, 0),
                    Duration, true)
        .AnimationCurve = AnimationCurvePosition;
    StartRoutine(Fade());
    engine::ExecuteIn(
        *this,
        [popup = engine::Handle<engine::GameObject>(GetGameObject())] {
            // The handle is asked again, since the popup may already be gone when the delay ends.
            if (auto* object = popup.Get()) object->GetScene().Destroy(*object);
        },
        Duration);
}

engine::Routine UnitPopup::Fade() {
    float half = Duration * 0.5f;
    co_await engine::Seconds(half);
    auto* label = Text.Get();
    if (!label) co_return;
    auto color = label->Color;
    float outlineAlpha = label->OutlineColor.a;
    auto scale = GetTransform().LocalScale;
    float start = engine::Time::GameTime();
    // The label is fetched anew each frame because it can vanish between frames.
    while ((label = Text.Get())) {
        // A zero Duration would divide by zero; 1 jumps to the end of the curves.
        float t = half > 0 ? (engine::Time::GameTime() - start) / half : 1;
        // The factor 1.5 ends the fade early: a curve value of 0.4 gives alpha 0.4, and two thirds
        // gives 0.
        float alpha = 1 - 1.5f * AnimationCurveAlpha.Evaluate(t);
        label->Color = {color.r, color.g, color.b, alpha};
        GetTransform().LocalScale = scale * (1 - AnimationCurveScale.Evaluate(t));
        // The first effect's alpha sets them all.
        label->OutlineColor.a = alpha * outlineAlpha;
        label->ShadowColor.a = alpha * outlineAlpha;
        if (alpha <= 0) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace thornvale
