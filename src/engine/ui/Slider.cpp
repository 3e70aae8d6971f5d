/*
 * Converts pointer positions into a value and the value into anchors. Pointer input and both
 * setters end in Set, which limits the value, redraws through ShowValue and notifies if asked.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // A reversed range works too: from 10 to 0, a value of 2.5 gives 0.75.
    if (MaxValue == MinValue) return 0;
    return std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnBeginDrag(const PointerEventData& data) { FollowPointer(data); }

void Slider::OnDrag(const PointerEventData& data) { FollowPointer(data); }

void Slider::OnEndDrag(const PointerEventData&) {}

void Slider::Start() {
    Selectable::Start();
    Set(_value, false);
    // Set returns early when the value is unchanged, so the initial anchors need this call.
    ShowValue();
}

void Slider::Set(float value, bool notify) {
    // std::clamp requires ordered bounds, and MinValue may exceed MaxValue.
    const float low = std::min(MinValue, MaxValue);
    const float high = std::max(MinValue, MaxValue);
    value = std::clamp(value, low, high);
    if (WholeNumbers) {
        value = std::nearbyint(value);
        // Rounding can leave a fractional range: with a high of 3.6, 3.6 rounds to 4 and is
        // brought back to 3.
        if (value > high) value = std::floor(high);
        if (value < low) value = std::ceil(low);
    }
    if (value == _value) return;
    _value = value;
    ShowValue();
    // Runs last, so listeners already see the new value and anchors.
    if (notify) OnValueChanged.Invoke(value);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (data.Button != PointerButton::Primary || !Usable()) return;
    // Along the area the handle slides in, so the handle's centre stays under the pointer.
    const GameObject* area = &GetGameObject();
    if (auto* handle = HandleRect.Get())
        if (auto* parent = handle->GetTransform().Parent()) area = &parent->GetGameObject();
    auto node = UiTree::Locate(*area);
    if (!node || node->Local.width <= 0) return;
    auto local = UiTree::ToLocal(node->ToScreen, data.Position);
    if (!local) return;
    // With the area starting at -100 and 200 wide, a pointer at -20 gives 80 / 200 = 0.4.
    SetNormalizedValue((local->x - node->Local.x) / node->Local.width);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (auto* fill = FillRect.Get()) {
        fill->AnchorMin = {0, 0};
        fill->AnchorMax = {t, 1};
    }
    if (auto* handle = HandleRect.Get()) {
        handle->AnchorMin = {t, 0};
        handle->AnchorMax = {t, 1};
    }
}

}  // namespace engine
