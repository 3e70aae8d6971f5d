/*
 * Applies timed changes to the health and stamina of living units and looks up effect icons by
 * name. Update passes the frame's length and the game time to Tick, which has TickEffect change
 * each unit's state and status bar and then drops expired effects. Applying comes before removal,
 * so an effect without a duration still acts once.
 */
#include "game/battle/Effects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/battle/Creature.h"
#include "game/common/Numbers.h"
#include "game/interface/elements/Status.h"

namespace thornvale {
std::shared_ptr<const engine::Sprite> Effects::Icon(const std::string& name) const {
    std::shared_ptr<const engine::Sprite> found;
    // The scan goes on after a match so that a second icon of the same name is caught; null
    // entries are skipped.
    for (const auto& icon : Icons) {
        if (!icon || icon->Name != name) continue;
        if (found) throw std::runtime_error("Effect icon named twice: " + name);
        found = icon;
    }
    if (!found) throw std::runtime_error("Effect icon missed: " + name);
    return found;
}

void Effects::Update() { Tick(engine::Time::DeltaTime(), engine::Time::GameTime()); }

void Effects::Tick(float dt, float now) {
    for (auto* unit : Creature::All()) {
        if (!unit->State || unit->State->Dead()) continue;
        auto& state = *unit->State;
        auto* status = unit->Status.Get();
        for (const auto& effect : state.Effects) TickEffect(effect, dt, state, status);
        // An effect without a duration applied its whole amount at once and goes with this frame.
        std::erase_if(state.Effects, [now](const Effect& effect) {
            // An EndTime equal to now already counts as expired.
            if (now < effect.EndTime && effect.Duration > 0) return false;
            if (auto* icon = effect.Instance.Get()) icon->GetScene().Destroy(*icon);
            return true;
        });
    }
}

void Effects::TickEffect(const Effect& effect, float dt, CreatureState& state, Status* status) {
    auto amount = static_cast<float>(effect.Property.ValueInt);
    // With amount 30, Duration 10 and dt 0.5, h is 1.5; a zero Duration gives the whole 30 and
    // avoids the division.
    float h = effect.Duration > 0 ? dt * amount / effect.Duration : amount;
    switch (effect.Property.Id) {
        case PropertyId::Damage:
            // Poison weakens but never kills.
            state.Health -= std::min(h, state.Health);
            // With Health 5 and h 8 the subtraction leaves 0, which this floor lifts to 1.
            state.Health = std::max(state.Health, 1.0f);
            if (status) status->SetHealth(state.Health, state.HealthMax);
            break;
        case PropertyId::HealthRestore:
            state.Health += RestoreRoom(h, state.Health, state.HealthMax);
            state.Health = std::max(state.Health, 1.0f);
            if (status) status->SetHealth(state.Health, state.HealthMax);
            break;
        case PropertyId::StaminaRestore:
            state.Stamina += RestoreRoom(h, state.Stamina, state.StaminaMax);
            if (status) status->SetStamina(state.Stamina, state.StaminaMax);
            break;
        default: break;
    }
}

}  // namespace thornvale
