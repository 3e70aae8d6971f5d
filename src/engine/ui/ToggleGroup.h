#pragma once
// Toggles of which at most one is on (exactly one once one was turned on, unless AllowSwitchOff lets
// a click turn it off).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    // Turns every toggle of the group but this one off.
    void NotifyToggleOn(Toggle& on, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Whatever AllowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    std::vector<Toggle*> Members() const;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace engine
