/*
 * Attaches components and carries activation changes through a subtree. SetActive records which
 * objects were active, flips the flag, then compares the two states to stop routines and send
 * hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Name(std::move(name)), _scene(&scene), _transform(std::make_unique<Transform>(*this)) {}

bool GameObject::ActiveInHierarchy() const {
    if (_destroyed) return false;
    for (auto* node = _transform.get(); node; node = node->Parent())
        if (!node->GetGameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Taken before the flag flips, since afterwards the old state can no longer be worked out.
    auto before = ActivationOfSubtree();
    _activeSelf = active;
    ApplyActivation(before);
}

// The owner is set and the component stored before Awake, so the hook can reach its object and be
// found on it. On a destroyed or inactive object RefreshEnabled sends nothing.
void GameObject::Attach(std::unique_ptr<Component> component, bool frameHooks) {
    auto& added = *component;
    added._gameObject = this;
    added._frameHooks = frameHooks;
    _components.push_back(std::move(component));
    _scene->Changed(added);
    if (_destroyed) added.Unregister();
    added.CallHook(&Component::Awake, "Awake");
    added.RefreshEnabled();
}

std::vector<GameObject*> GameObject::Subtree() {
    std::vector<GameObject*> objects{this};
    // The list grows while it is walked, which gives parents before their children, level by
    // level.
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t c = 0; c < objects[i]->_transform->ChildCount(); ++c)
            objects.push_back(&objects[i]->_transform->GetChild(c).GetGameObject());
    return objects;
}

GameObject::Activation GameObject::ActivationOfSubtree() {
    Activation activation;
    for (auto* object : Subtree()) activation.emplace_back(object, object->ActiveInHierarchy());
    return activation;
}

void GameObject::ApplyActivation(const Activation& before) {
    // Routines of the whole subtree stop before the first hook is sent. An object already
    // inactive, say under an inactive parent, is skipped.
    for (auto [object, wasActive] : before) {
        if (!wasActive || object->ActiveInHierarchy()) continue;
        // By index: a stopped routine's frame may run destructors that add components.
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            _scene->Routines().StopAll(*object->_components[i]);
    }
    // RefreshEnabled compares with what was last sent, so a hook that changes activation again
    // causes no duplicates.
    for (auto [object, wasActive] : before) {
        // A destroyed object hears OnDisable in the end-of-frame flush, with OnDestroy.
        if (object->_destroyed) continue;
        // By index: a hook may add components to the object.
        for (std::size_t i = 0; i < object->_components.size(); ++i) object->_components[i]->RefreshEnabled();
    }
}

}  // namespace engine
