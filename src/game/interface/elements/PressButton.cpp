#include "game/interface/elements/PressButton.h"

namespace thornvale {

void PressButton::OnPointerDown(const engine::PointerEventData& data) {
    // A press on a disabled button could never be released by disabling it.
    if (data.Button != engine::PointerButton::Primary || !IsActiveAndEnabled()) return;
    _pressed = true;
    OnPress.Invoke();
}

void PressButton::OnPointerUp(const engine::PointerEventData& data) {
    if (data.Button == engine::PointerButton::Primary) Release();
}

void PressButton::OnDisable() { Release(); }

void PressButton::Release() {
    if (!_pressed) return;
    _pressed = false;
    OnRelease.Invoke();
}

}  // namespace thornvale
