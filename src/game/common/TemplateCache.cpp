/*
 * Awake fills a list of ready copies per template name, and the static CreateCopy takes from the
 * lists of the live instance. Callers need not know whether a cache exists, because each failed
 * lookup ends in a fresh build.
 */
#include "game/common/TemplateCache.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale {

TemplateCache::TemplateCache(std::vector<Template> templates, int cacheSize, engine::GameObject& container)
    : SceneSingleton(this), Templates(std::move(templates)), CacheSize(cacheSize), Container(container) {}

void TemplateCache::Awake() {
    auto* container = Container.Get();
    if (!container) return;
    for (const auto& source : Templates) {
        // Templates that share a name share one list.
        auto& copies = _cache[source.Name];
        for (int i = 0; i < CacheSize; ++i)
            copies.emplace_back(source.Instantiate(container->GetScene(), &container->GetTransform()));
    }
}

engine::GameObject& TemplateCache::CreateCopy(const Template& source, engine::Transform& parent) {
    if (Instance) {
        auto entry = Instance->_cache.find(source.Name);
        // Each pass removes one handle, so the loop ends with a living copy or an empty list.
        while (entry != Instance->_cache.end() && !entry->second.empty()) {
            auto* copy = entry->second.back().Get();
            entry->second.pop_back();
            // A ready copy may have been destroyed with its container.
            if (!copy) continue;
            auto& transform = copy->GetTransform();
            transform.SetParent(&parent);
            transform.LocalPosition = {0, 0, 0};
            transform.LocalScale = {1, 1, 1};
            transform.LocalRotation = 0;
            return *copy;
        }
    }
    // Reached without a live cache, for an unknown name or once the copies run out: with CacheSize
    // 2, the third request builds here.
    return source.Instantiate(parent.GetGameObject().GetScene(), &parent);
}

}  // namespace thornvale
