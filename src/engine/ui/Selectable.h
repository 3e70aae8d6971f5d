#pragma once
// The base of controls that take presses (buttons, toggles, sliders): whether they are
// interactable, and the pressed and disabled looks of their target graphic.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component {
public:
    // The graphic tinted by the control's state; its own object's graphic when left empty.
    Handle<Graphic> TargetGraphic;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

private:
    bool _interactable = true;
};

}  // namespace engine
