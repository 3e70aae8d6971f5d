#include "engine/core/Scene.h"

#include <utility>

namespace engine {

Scene::Scene(SceneManager& manager, std::string name) : _manager(&manager), _name(std::move(name)) {}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto& object = *_objects.emplace_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    object.GetTransform().SetParent(parent);
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->IsDestroyed() && !object->GetTransform().Parent()) roots.push_back(object.get());
    return roots;
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyed) return;
    _objectsDying = true;
    auto subtree = object.Subtree();
    object.GetTransform().Unlink();
    for (auto* dying : subtree) {
        dying->_destroyed = true;
        dying->Unregister();
        for (const auto& component : dying->_components) {
            component->Unregister();
            Changed(*component);
        }
    }
    for (auto* dying : subtree) {
        // By index: a stopped routine's frame may run destructors that add components.
        for (std::size_t i = 0; i < dying->_components.size(); ++i) _routines.StopAll(*dying->_components[i]);
    }
}

void Scene::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    Changed(component);
    component.Unregister();
    _routines.StopAll(component);
    _losingComponents.push_back(&component.GetGameObject());
}

void Scene::DestroyAll() {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->_destroyed && !object->GetTransform().Parent()) roots.push_back(object.get());
    for (auto* root : roots) Destroy(*root);
    FlushDestroyed();
}

void Scene::RunUpdates() {
    // Nothing is freed before the flush, so these pointers hold for the whole phase; what hooks add
    // only marks the list out of date for the next frame.
    if (!_updatedCurrent) {
        _updated.clear();
        for (const auto& object : _objects) {
            if (object->_destroyed) continue;
            for (const auto& component : object->_components)
                if (component->_frameHooks) _updated.push_back(component.get());
        }
        _updatedCurrent = true;
    }
    for (auto* component : _updated) {
        if (component->_started || !component->Live()) continue;
        component->_started = true;
        component->CallHook(&Component::Start, "Start");
    }
    for (auto* component : _updated) {
        if (component->_started && component->Live()) component->CallHook(&Component::Update, "Update");
    }
}

void Scene::Changed(Component& component) {
    component.GetGameObject()._lookups.clear();
    _updatedCurrent = false;
    for (auto& [type, found] : _found)
        if (found.Current && found.Is(component)) found.Current = false;
}

void Scene::SendDestroyHooks(GameObject& object) {
    // By index: a hook may add components to the object.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        auto& component = *object._components[i];
        if (!component.IsDestroyed() || component._destroyHooksSent) continue;
        component._destroyHooksSent = true;
        component.RefreshEnabled();
        component.CallHook(&Component::OnDestroy, "OnDestroy");
    }
}

void Scene::FlushDestroyed() {
    // Hooks may destroy more objects and components: go on until none is left.
    bool freeing = false;
    while (true) {
        std::vector<GameObject*> dying;
        // Most frames destroy nothing: the thousand objects are looked through only when some died.
        if (std::exchange(_objectsDying, false)) {
            for (const auto& object : _objects)
                if (object->_destroyed && !object->_destroyHooksSent) dying.push_back(object.get());
            freeing = true;
        }
        auto losing = std::exchange(_losingComponents, {});
        if (dying.empty() && losing.empty()) break;
        for (auto* object : dying) {
            object->_destroyHooksSent = true;
            SendDestroyHooks(*object);
        }
        for (auto* object : losing) SendDestroyHooks(*object);
        for (auto* object : losing)
            if (!object->_destroyed)
                std::erase_if(object->_components, [](const auto& component) { return component->_destroyHooksSent; });
        // The update list may have been made after these were destroyed.
        _updatedCurrent = false;
    }
    if (freeing && std::erase_if(_objects, [](const auto& object) { return object->_destroyed; }))
        _updatedCurrent = false;
}

}  // namespace engine
