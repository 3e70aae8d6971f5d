#pragma once
// An on/off control. In a group, turning one on turns the others off.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;
    // Shown while on.
    Handle<Graphic> Checkmark;

    bool IsOn() const { return _isOn; }
    // Fires OnValueChanged when the value changes.
    void SetIsOn(bool on);
    // Without firing OnValueChanged.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

private:
    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

}  // namespace engine
