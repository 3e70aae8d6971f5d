/*
 * Tracks whether the control is held and hovered, and has every change of state end in ApplyTint,
 * which derives the target graphic's tint from the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A hold never outlives the control's use.
    if (!interactable) _held = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (data.Button != PointerButton::Primary || !Usable()) return;
    _held = true;
    // A press counts as being over the control, so Pressed() holds even when no enter event came
    // first.
    _over = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (data.Button != PointerButton::Primary) return;
    _held = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _over = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _over = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::Start() { ApplyTint(); }

void Selectable::OnDisable() {
    _held = false;
    _over = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* target = TargetGraphic.Get();
    if (!target) target = GetGameObject().GetComponent<Graphic>();
    if (!target) return;
    // Disabled takes precedence over pressed, and pressed over normal.
    if (!_interactable) target->StateTint = DisabledColor;
    else if (Pressed()) target->StateTint = PressedColor;
    else target->StateTint = NormalColor;
}

}  // namespace engine
