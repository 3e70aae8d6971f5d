#pragma once
// An on/off control: a click flips it. In a group, turning one on turns the others off, and a click
// does not turn the one that is on off unless the group allows it.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> OnValueChanged;
    // Shown (enabled) while on.
    Handle<Graphic> Checkmark;

    bool IsOn() const { return _isOn; }
    // Fires OnValueChanged when the value changes.
    void SetIsOn(bool on);
    // Without firing OnValueChanged (nor the events of the group's others it turns off).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const;
    // Joining a group while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Start() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

}  // namespace engine
