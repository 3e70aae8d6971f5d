/*
 * Raises OnClick for a primary click while the button is usable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.Button == PointerButton::Primary && Usable()) OnClick.Invoke();
}

}  // namespace engine
