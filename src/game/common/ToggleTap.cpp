/*
 * Forwards the toggle's "on" changes to OnClick; the listener holds a handle, so it does nothing
 * once this component is gone.
 */
#include "game/common/ToggleTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace thornvale {

void ToggleTap::Start() {
    auto* toggle = GetGameObject().GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->OnValueChanged.AddListener([self = engine::Handle<ToggleTap>(this)](bool on) {
        if (auto* tap = self.Get(); tap && on) tap->OnClick.Invoke();
    });
}

}  // namespace thornvale
