#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace thornvale {

// Grows a control slightly while the pointer is over it (unless it is a button that cannot be
// pressed now). On the real-time clock, so it also works in the pause menu.
class MouseHoverAnimation : public engine::Component,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler {
public:
    engine::Vector2 ScaleUp{1.05f, 1.05f};

    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
};

}  // namespace thornvale
