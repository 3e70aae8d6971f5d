#pragma once
// Fades and locks a whole subtree of interface elements: its Alpha multiplies theirs, and when it
// is not Interactable (or does not block raycasts) its elements take no pointer.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace engine
