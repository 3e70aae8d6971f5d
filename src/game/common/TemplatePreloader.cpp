/*
 * Builds each template once in Awake and gets the copies out of the way in Start, so they exist
 * between the two calls. Both steps do nothing when the container is gone.
 */
#include "game/common/TemplatePreloader.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/common/Extensions.h"

namespace thornvale {

TemplatePreloader::TemplatePreloader(std::vector<Template> templates, engine::GameObject& container,
                                     bool destroyOnStart)
    : Templates(std::move(templates)), Container(container), DestroyOnStart(destroyOnStart) {}

void TemplatePreloader::Awake() {
    auto* container = Container.Get();
    if (!container) return;
    for (const auto& source : Templates) source.Instantiate(container->GetScene(), &container->GetTransform());
}

void TemplatePreloader::Start() {
    auto* container = Container.Get();
    if (!container) return;
    if (DestroyOnStart) {
        Extensions::Clear(container->GetTransform());
        return;
    }
    // Works on all children of the container, including those that were not made by Awake.
    for (auto* child : container->GetTransform().Children()) child->GetGameObject().SetActive(false);
}

}  // namespace thornvale
