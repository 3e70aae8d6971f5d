/*
 * Grows an element while the pointer is over it and brings it back afterwards.
 */
#include "game/interface/elements/MouseHoverAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/tweens/TweenUnscaled.h"

namespace thornvale {

void MouseHoverAnimation::OnPointerEnter(const engine::PointerEventData&) {
    auto* button = GetGameObject().GetComponent<engine::Button>();
    // A disabled button does not grow, but an element with no button does.
    if (button && !button->Interactable()) return;
    auto& transform = GetTransform();
    // The z scale is kept as it is.
    TweenUnscaled::Scale(transform, engine::Vector3(ScaleUp, transform.LocalScale.z), 0.05f);
}

void MouseHoverAnimation::OnPointerExit(const engine::PointerEventData&) {
    // Exit returns to a scale of 1 whatever the size was before, even if the button has been
    // disabled meanwhile.
    TweenUnscaled::Scale(GetTransform(), 1.0f, 0.1f);
}

}  // namespace thornvale
