#pragma once
// The game objects of one loaded scene, and the phases of its frame. Objects made during a frame
// take part from the next one. A destroyed object is dead at once (its handles resolve to null, its
// routines stop, it leaves its parent) and is freed in the end-of-frame flush, after OnDisable and
// OnDestroy.

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class SceneManager;

class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Frees what is left without hooks; DestroyAll is the unload that sends them.
    ~Scene() = default;

    const std::string& Name() const { return _name; }
    SceneManager& Manager() const { return *_manager; }
    RoutineScheduler& Routines() { return _routines; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The object and its whole subtree. Destroying a destroyed object does nothing.
    void Destroy(GameObject& object);
    // One component: dead at once (no more hooks, routines stopped, handles null); OnDisable and
    // OnDestroy, and its removal from the object, in the end-of-frame flush.
    void Destroy(Component& component);
    // Objects without a parent that are not destroyed, in creation order (drawing walks the tree
    // from these).
    std::vector<GameObject*> RootObjects() const;
    // The first T (or subclass) of every live object that has one, in creation order. Remembered
    // until a T is added or destroyed: interfaces look their canvases and layouts up several times
    // a frame, and a scene holds over a thousand objects.
    template <class T>
    std::vector<T*> FindAll() const {
        auto [entry, added] = _found.try_emplace(&typeid(T));
        Found& found = entry->second;
        if (added) found.Is = [](Component& component) { return ComponentCast<T>(&component) != nullptr; };
        if (!found.Current) {
            found.Matches.clear();
            for (const auto& object : _objects)
                if (!object->IsDestroyed())
                    if (auto* match = object->template GetComponent<T>()) found.Matches.push_back(match);
            found.Current = true;
        }
        std::vector<T*> matches;
        matches.reserve(found.Matches.size());
        for (void* match : found.Matches) matches.push_back(static_cast<T*>(match));
        return matches;
    }
    // Destroys every object and flushes.
    void DestroyAll();

    // The phases of a frame, in the order SceneManager::Frame runs them.
    // Start for components that have not started, then Update, each over the objects that existed
    // when the phase began.
    void RunUpdates();
    void RunRoutines() { _routines.RunDue(); }
    // OnDisable and OnDestroy for destroyed objects (and for any that those hooks destroy), then frees
    // them.
    void FlushDestroyed();

private:
    friend class GameObject;

    // The component was added or destroyed: what its object's GetComponent, FindAll and RunUpdates
    // remember of it is out of date.
    void Changed(Component& component);
    // OnDisable and OnDestroy, once, for the object's destroyed components.
    static void SendDestroyHooks(GameObject& object);

    SceneManager* _manager;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    // Objects with components destroyed on their own since the last flush.
    std::vector<GameObject*> _losingComponents;
    // Objects were destroyed since the last flush.
    bool _objectsDying = false;
    // What FindAll found, by the type looked for.
    struct Found {
        bool Current = false;
        // Whether a component is of the type.
        bool (*Is)(Component&) = nullptr;
        // Each a pointer to the type.
        std::vector<void*> Matches;
    };
    mutable std::unordered_map<const std::type_info*, Found> _found;
    // The components of live objects that have a Start or an Update, for the update phase.
    bool _updatedCurrent = false;
    std::vector<Component*> _updated;
    // Declared after the objects, so routine frames are destroyed before their owners are freed.
    RoutineScheduler _routines;
};

}  // namespace engine
