#pragma once
// The base of controls that take presses (buttons, toggles, sliders): whether they are
// interactable, and the pressed and disabled looks of their target graphic. The pressed look shows
// while the primary pointer that pressed the control is held over it.
//
// Touch targets: a thumb needs about ThumbSize reference pixels. Build controls at least that big, or
// set MinHitSize to widen a small control's hit area (around its centre) without changing its look.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    static constexpr float ThumbSize = 88;

    // The graphic tinted by the control's state; its own object's graphic when left empty.
    Handle<Graphic> TargetGraphic;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Reference pixels; the hit area is at least this wide and tall. (0, 0): the element's rectangle.
    Vector2 MinHitSize;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Held by the primary pointer, which is over the control.
    bool Pressed() const { return _held && _over; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Interactable and enabled on an active object: what a click needs.
    bool Usable() const { return _interactable && IsActiveAndEnabled(); }

private:
    void ApplyTint();

    bool _interactable = true;
    bool _held = false;
    bool _over = false;
};

}  // namespace engine
