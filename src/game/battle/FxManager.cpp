/*
 * Looks up a named attack effect in the catalogue, copies its template under the attacker and
 * starts it with the step to carry out.
 */
#include "game/battle/FxManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Creature.h"

namespace thornvale {

const ActionAnimation* FxManager::Find(const std::string& name) const {
    auto found = std::ranges::find(ActionAnimations, name, &ActionAnimation::Name);
    return found == ActionAnimations.end() ? nullptr : &*found;
}

ActionFx* FxManager::CreateFx(const std::string& actionName, const UnitStep& action, Creature& source) {
    const auto* entry = Find(actionName);
    if (!entry) {
        engine::Log::Error("Fx not found: " + actionName);
        return nullptr;
    }
    auto& object = entry->EffectTemplate.Instantiate(source.GetGameObject().GetScene(), &source.GetTransform());
    auto* fx = object.GetComponent<ActionFx>();
    // An unknown name is only logged, but a template without the component is a mistake in the
    // catalogue itself, so it stops here.
    if (!fx) throw std::logic_error("Effect template '" + actionName + "' has no ActionFx.");
    fx->Initialize(action, nullptr);
    return fx;
}

}  // namespace thornvale
