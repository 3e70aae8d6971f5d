/*
 * Keeps an on/off value in step with its checkmark, its group and its listeners. Clicks and both
 * setters end in Set, which does nothing when the value stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (!group) return;
    group->Register(*this);
    // The others that go off here fire their events, as notify defaults to true.
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.Button != PointerButton::Primary || !Usable()) return;
    auto* group = _group.Get();
    if (_isOn && group && !group->AllowSwitchOff) return;
    SetIsOn(!_isOn);
}

void Toggle::Start() {
    Selectable::Start();
    ShowCheckmark();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowCheckmark();
    // The group goes first, so this toggle's own listeners run after the others were turned off.
    if (auto* group = _group.Get(); group && on) group->NotifyToggleOn(*this, notify);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (auto* checkmark = Checkmark.Get()) checkmark->SetEnabled(_isOn);
}

}  // namespace engine
