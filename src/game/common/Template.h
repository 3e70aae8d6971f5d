#pragma once
// A template of scene objects: a named builder that makes a fresh object tree, under `parent` (or at
// the scene's root), and returns its root object.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace thornvale {

struct Template {
    using Builder = std::function<engine::GameObject&(engine::Scene&, engine::Transform* parent)>;

    std::string Name;
    Builder Build;

    engine::GameObject& Instantiate(engine::Scene& scene, engine::Transform* parent) const {
        return Build(scene, parent);
    }
};

}  // namespace thornvale
