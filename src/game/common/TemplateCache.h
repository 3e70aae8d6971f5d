#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"
#include "game/common/Template.h"

namespace thornvale {

// Makes copies of templates ahead of play, so that the first ones asked for during play are ready:
// when created it makes CacheSize copies of each template under Container and becomes the live
// cache. Copies handed out are never given back.
class TemplateCache : public engine::Component, public SceneSingleton<TemplateCache> {
public:
    TemplateCache(std::vector<Template> templates, int cacheSize, engine::GameObject& container);

    std::vector<Template> Templates;
    int CacheSize = 0;
    // Parent of the ready copies; usually inactive.
    engine::Handle<engine::GameObject> Container;

    // A ready copy of the template from the live cache (the last one made), moved under the parent
    // and reset to position 0, scale 1 and no rotation; otherwise a fresh copy under the parent.
    static engine::GameObject& CreateCopy(const Template& source, engine::Transform& parent);

protected:
    void Awake() override;

private:
    // Ready copies by template name.
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> _cache;
};

}  // namespace thornvale
