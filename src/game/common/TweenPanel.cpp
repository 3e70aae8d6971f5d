/*
 * Runs a panel's open and hide transitions as tweens. The Show and Hide variants all end in Tween,
 * which sets State to Opening or Hiding, starts the slide with its optional fade and scaling, and
 * lets the slide's completion set the final State. GetHiddenPosition supplies the far end of the
 * slide, measured from the resting position unless a custom position ignores it.
 */
#include "game/common/TweenPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/tweens/TweenUnscaled.h"

namespace thornvale {
namespace {

// The canvas height and window shape the game is laid out for, when a scene has no canvas or camera.
constexpr float DefaultCanvasHeight = 1000;
constexpr float DefaultAspect = 16.0f / 9.0f;

}  // namespace

void TweenPanel::Awake() {
    State = GetGameObject().ActiveInHierarchy() ? TweenPanelState::Opened : TweenPanelState::Hidden;
}

void TweenPanel::OnEnable() {
    // After the first transition State belongs to Tween; without this test the SetActive call
    // there would turn Opening into Opened too early.
    if (!_initialized) State = TweenPanelState::Opened;
}

void TweenPanel::OnDisable() {
    if (!_initialized) State = TweenPanelState::Hidden;
}

void TweenPanel::Tween(bool open, float timeout, thornvale::TweenDirection direction) {
    if (open && (State == TweenPanelState::Opened || State == TweenPanelState::Opening)) return;
    if (!open && (State == TweenPanelState::Hidden || State == TweenPanelState::Hiding)) return;
    auto& transform = GetTransform();
    if (!_initialized) {
        // Captured only once, since at a later call the panel may be hidden or halfway through a
        // slide.
        _position = transform.LocalPosition.Xy();
        _initialized = true;
    }
    State = open ? TweenPanelState::Opening : TweenPanelState::Hiding;
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    // The slide is two-dimensional; z is carried through unchanged.
    float z = transform.LocalPosition.z;
    if (open) {
        transform.LocalPosition = engine::Vector3(GetHiddenPosition(direction), z);
        if (Transparency && group) group->Alpha = 0;
        GetGameObject().SetActive(true);
    }

    engine::Vector2 target = open ? _position : GetHiddenPosition(direction);
    auto& move = TweenUnscaled::Position(transform, engine::Vector3(target, z), timeout);
    move.AnimationCurve = AnimationCurve;
    // The handle covers a panel destroyed before its slide ends. A hidden panel is deactivated
    // only here, so it stays visible while it slides out.
    move.OnComplete = [self = engine::Handle<TweenPanel>(this), open] {
        auto* panel = self.Get();
        if (!panel) return;
        panel->State = open ? TweenPanelState::Opened : TweenPanelState::Hidden;
        if (!open) panel->GetGameObject().SetActive(false);
    };
    if (Transparency && group)
        TweenUnscaled::Alpha(*group, open ? 1.0f : 0.0f, timeout).AnimationCurve = TransparencyCurve;
    if (TweenScale < 1) {
        TweenUnscaled::Scale(transform, open ? TweenScale : 1.0f, open ? 1.0f : TweenScale, DefaultTimeout)
            .AnimationCurve = TweenScaleCurve;
    }
    // Takes effect at the start of the transition, so a panel on its way out no longer accepts
    // input through its group.
    if (group) group->Interactable = open;
}

engine::Vector2 TweenPanel::GetHiddenPosition(thornvale::TweenDirection direction) const {
    if (UseCustomTweenPosition) {
        const auto& scale = GetTransform().LocalScale;
        // The offset follows the panel's scale: a custom x of 100 at scale 0.5 moves it by 50.
        engine::Vector2 offset{CustomTweenPosition.x * scale.x, CustomTweenPosition.y * scale.y};
        return IgnoreStartPosition ? offset : _position + offset;
    }
    auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    float height = canvas ? canvas->ReferenceHeight : DefaultCanvasHeight;
    auto* camera = engine::Camera::Main();
    // With both defaults the width is 1000 × 16 / 9, about 1778, so Left puts the panel that far
    // to the left of its resting position.
    float width = height * (camera ? camera->Aspect() : DefaultAspect);
    switch (direction) {
        case thornvale::TweenDirection::Left: return _position + engine::Vector2(-width, 0);
        case thornvale::TweenDirection::Right: return _position + engine::Vector2(width, 0);
        case thornvale::TweenDirection::Up: return _position + engine::Vector2(0, height);
        case thornvale::TweenDirection::Down: return _position + engine::Vector2(0, -height);
        case thornvale::TweenDirection::None: return _position;
    }
    // Only a value outside the enumeration gets here.
    throw std::invalid_argument("Unknown tween direction: " + engine::EnumName(direction));
}

}  // namespace thornvale
