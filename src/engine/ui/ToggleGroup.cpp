/*
 * Holds handles to toggles and turns the others off when one goes on. The loops run over a fresh
 * list from Members, so a listener that joins or leaves the group meanwhile does not disturb them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (auto* toggle : Members()) {
        if (toggle == &on) continue;
        // Turning off does not call back into the group: Set notifies it only for on.
        if (notify) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    auto toggles = Members();
    std::erase_if(toggles, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return toggles;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (auto* toggle : Members()) {
        if (notify) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(toggle)) == _toggles.end())
        _toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(_toggles, Handle<Toggle>(toggle)); }

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> toggles;
    // A handle that no longer resolves is skipped but stays in _toggles.
    for (const auto& handle : _toggles)
        if (auto* toggle = handle.Get()) toggles.push_back(toggle);
    return toggles;
}

}  // namespace engine
