#pragma once
// A control that is clicked: pressed and released over it by the primary pointer, with no drag in
// between, while interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
