#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/common/SceneSingleton.h"
#include "game/common/Template.h"

namespace thornvale {

// The battle scene's templates of units, creature visuals, popups, drops and the death effect.
class TemplateRegistry : public engine::Component, public SceneSingleton<TemplateRegistry> {
public:
    Template Monster;
    Template Humanoid;
    std::vector<Template> CreatureTemplates;  // visuals of every creature kind, by name
    Template DeathTemplate;
    Template PopupTemplate;     // its root holds a UnitPopup
    Template DropItemTemplate;  // its root holds a DropItem
    TemplateRegistry() : SceneSingleton(this) {}
};

}  // namespace thornvale
