#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/UnitStep.h"
#include "game/common/SceneSingleton.h"
#include "game/common/Template.h"
#include "game/data/ActionAnimation.h"

namespace thornvale {

class ActionFx;
class Creature;

// The catalogue of named attack effects and the shared impact templates. The effects' timed
// sequences run here, so they outlive the attacker.
class FxManager : public engine::Component, public SceneSingleton<FxManager> {
public:
    std::vector<ActionAnimation> ActionAnimations;
    Template Missed;
    Template ShieldBlock;
    Template WeaponBlock;
    Template Critical;
    std::vector<Template> ChargeFlashes;  // one per charge stage
    FxManager() : SceneSingleton(this) {}

    // The entry of that name, or none.
    const ActionAnimation* Find(const std::string& name) const;
    // A copy of the named effect on the source, initialised with the step; none (with the error
    // "Fx not found: " and the name in the log) when the catalogue has no such effect.
    ActionFx* CreateFx(const std::string& actionName, const UnitStep& action, Creature& source);
};

}  // namespace thornvale
