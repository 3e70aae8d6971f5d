#pragma once
// An object of a scene: a name, an active flag, a Transform and components, all owned here. Only a
// Scene creates game objects (CreateObject) and destroys them (Destroy).

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string Name;

    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor too, and not destroyed.
    bool ActiveInHierarchy() const;
    // Deactivating stops the routines of every component in the subtree and sends OnDisable;
    // reactivating sends OnEnable.
    void SetActive(bool active);
    // Destroyed this frame or earlier; its handles already resolve to null.
    bool IsDestroyed() const { return _destroyed; }

    // Constructs the component from args, then calls its Awake, then OnEnable if the object is
    // active. Added during a frame, it starts and updates from the next frame on.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HasFrameHooks<T>());
        return added;
    }

    // The first component of type T (or derived from it), or null; components destroyed on their own
    // are gone at once (those of a destroyed object stay readable until the end of the frame).
    // Remembered per type until a component is added or destroyed: interfaces ask each element for
    // its layout, group and graphics several times a frame.
    template <class T>
    T* GetComponent() const {
        for (const auto& [type, found] : _lookups)
            if (type == &typeid(T)) return static_cast<T*>(found);
        T* first = nullptr;
        for (const auto& component : _components)
            if (auto* match = ComponentCast<T>(component.get()); match && !component->_destroyed) {
                first = match;
                break;
            }
        _lookups.emplace_back(&typeid(T), first);
        return first;
    }

    // Every component of type T (or derived from it), in the order they were added.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* match = ComponentCast<T>(component.get()); match && !component->_destroyed)
                found.push_back(match);
        return found;
    }

    // The first T on this object or the nearest ancestor that has one, or null.
    template <class T>
    T* GetComponentInParent() const {
        for (auto* node = _transform.get(); node; node = node->Parent())
            if (auto* match = node->GetGameObject().GetComponent<T>()) return match;
        return nullptr;
    }

    // Whether T has a Start or an Update of its own: only those take part in the update phase, which
    // would otherwise call the empty hooks of every image, text and transform each frame. Component's
    // hooks are named through T only when T leaves them alone; this class, a friend of Component, may
    // name those, but not the protected overrides of T or of a class between.
    template <class T>
    static constexpr bool HasFrameHooks() {
        return !requires {
            requires std::is_same_v<decltype(&T::Start), void (Component::*)()> &&
                std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        };
    }

private:
    friend class Scene;
    friend class Transform;

    GameObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component, bool frameHooks);
    std::vector<GameObject*> Subtree();

    // What activation changes look at: each object of the subtree with whether it was active.
    using Activation = std::vector<std::pair<GameObject*, bool>>;
    Activation ActivationOfSubtree();
    // Stops routines of objects that went inactive and sends OnEnable / OnDisable for the change.
    void ApplyActivation(const Activation& before);

    Scene* _scene;
    std::unique_ptr<Transform> _transform;
    // Declared after the transform, so the components, which may still look at it, are freed first.
    std::vector<std::unique_ptr<Component>> _components;
    // GetComponent's answers by the type asked for, each a pointer to that type or null.
    mutable std::vector<std::pair<const std::type_info*, void*>> _lookups;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyHooksSent = false;
};

}  // namespace engine
