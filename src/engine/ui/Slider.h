#pragma once
// A value between MinValue and MaxValue chosen along the element's width, left to right: a press
// sets it where the pointer is and a drag follows the pointer. The fill rectangle is anchored from
// the left edge of its parent to the value, the handle at the value along its parent; the pointer is
// read along the handle's parent, so a handle kept inside the element's ends stays under it.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public DragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    // Values are rounded to whole numbers (halves to even).
    bool WholeNumbers = false;
    Handle<RectTransform> FillRect;
    Handle<RectTransform> HandleRect;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded); fires OnValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 from MinValue to MaxValue; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Start() override;

private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& data);
    void ShowValue();

    float _value = 0;
};

}  // namespace engine
