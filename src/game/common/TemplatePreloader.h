#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/common/Template.h"

namespace thornvale {

// Loads the assets of templates before play: when created it makes one copy of each under
// Container; when it starts it removes them (DestroyOnStart) or deactivates them.
class TemplatePreloader : public engine::Component {
public:
    TemplatePreloader(std::vector<Template> templates, engine::GameObject& container, bool destroyOnStart);

    std::vector<Template> Templates;
    engine::Handle<engine::GameObject> Container;
    bool DestroyOnStart = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace thornvale
