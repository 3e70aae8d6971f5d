/*
 * Turns changes of the enabled flag and of the object's activation into OnEnable and OnDisable,
 * and passes routines to the scene's scheduler with this component as their owner.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogException.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshEnabled();
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->ActiveInHierarchy(); }

bool Component::IsDestroyed() const { return _destroyed || _gameObject->IsDestroyed(); }

bool Component::Live() const { return _enableSent && !IsDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return _gameObject->GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { _gameObject->GetScene().Routines().Stop(handle); }

void Component::StopAllRoutines() { _gameObject->GetScene().Routines().StopAll(*this); }

void Component::CallHook(Hook hook, const char* name) {
    try {
        (this->*hook)();
    } catch (...) {
        // The hook's name and the object's name go into the log, and the caller carries on.
        LogException(std::current_exception(), std::string(name) + " of '" + _gameObject->Name + "'");
    }
}

void Component::RefreshEnabled() {
    bool live = IsActiveAndEnabled();
    if (live == _enableSent) return;
    // Recorded before the hook runs, because the hook may call SetEnabled itself. If OnEnable
    // disables the component, the nested call finds true against false and sends OnDisable;
    // recorded afterwards, it would find no change.
    _enableSent = live;
    if (live) CallHook(&Component::OnEnable, "OnEnable");
    else CallHook(&Component::OnDisable, "OnDisable");
}

}  // namespace engine
