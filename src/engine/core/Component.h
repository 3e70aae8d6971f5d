#pragma once
// Behaviour attached to a game object. The engine calls the hooks:
//   Awake      when the component is added to its object, active or not;
//   OnEnable   when it becomes enabled on an object active in the hierarchy (right after Awake if so);
//   Start      once, in the first frame in which it is enabled and active, before its first Update;
//              so the Start of everything a scene builder made runs after the whole scene exists;
//   Update     every frame while enabled and active;
//   OnDisable  when it stops being enabled and active (also before OnDestroy);
//   OnDestroy  at the end of the frame in which it or its object was destroyed, or when its scene
//              unloads.
// An exception a hook lets out is logged and the frame goes on.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    // Disabling stops Update but not the component's routines.
    void SetEnabled(bool enabled);
    // Enabled, not destroyed, on an object that is active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;
    // Destroyed this frame or earlier, on its own or with its object; its handles resolve to null.
    bool IsDestroyed() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    using Hook = void (Component::*)();
    void CallHook(Hook hook, const char* name);
    // Sends OnEnable or OnDisable if IsActiveAndEnabled changed since the last one sent.
    void RefreshEnabled();
    // IsActiveAndEnabled between hooks, without walking up the hierarchy: every change of activation
    // or of the enabled flag refreshes what was last sent, and destruction is dead at once.
    bool Live() const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _enableSent = false;
    bool _started = false;
    // It has a Start or an Update of its own.
    bool _frameHooks = true;
    // Destroyed on its own (Scene::Destroy of the component).
    bool _destroyed = false;
    bool _destroyHooksSent = false;
};

}  // namespace engine
