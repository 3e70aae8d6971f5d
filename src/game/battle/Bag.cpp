/*
 * Lets the hero eat a supply item. Consume checks the hero and the item, then either stores timed
 * effects in the hero's state or has ApplyConsumable change health and stamina at once, and
 * finally takes one from the equipped stack and reports it. Both ways scale the restored amount
 * through GetEffect, whose factor Start raises by the hero's skill.
 */
#include "game/battle/Bag.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "game/SfxManager.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/Creature.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/TrainingHooks.h"
#include "game/common/Numbers.h"
#include "game/data/Profile.h"

namespace thornvale {
void Bag::Start() {
    // The skill value is a percentage: 25 adds 0.25 to the factor. Each run of Start adds it
    // again.
    if (auto gluttony = SkillEffects::OfHero(SkillId::Gluttony)) _gluttony += static_cast<float>(*gluttony) / 100;
}

int Bag::GetEffect(float value) const { return Round(_gluttony * value); }

// Returns false before anything has changed, and true once the item is eaten.
bool Bag::Consume(const ItemPtr& item) {
    auto* battle = BattleHooks::Instance;
    auto* hero = battle ? battle->HeroUnit() : nullptr;
    if (!hero || !hero->State || hero->State->Dead() || !item) return false;
    auto params = item->Params();
    if (params->Type != ItemType::Supply) return false;

    // A duration turns each restore property into an effect with the same end: 30 seconds begun at
    // game time 100 end at 130. Health and stamina are not touched here.
    if (const auto* duration = params->FindProperty(PropertyId::Duration)) {
        auto seconds = static_cast<float>(duration->ValueInt);
        for (const auto& property : params->Properties) {
            if (property.Id != PropertyId::HealthRestore && property.Id != PropertyId::StaminaRestore) continue;
            Effect effect{thornvale::Property(property.Id, GetEffect(static_cast<float>(property.ValueInt))),
                          seconds,
                          engine::Time::GameTime() + seconds,
                          {}};
            if (auto* status = hero->Status.Get()) {
                auto icon = FindIcon ? FindIcon(*params) : nullptr;
                // Thrown before this effect is stored and before the stack shrinks.
                if (!icon) throw std::runtime_error("Item icon missed: " + params->Path);
                effect.Instance = status->AddEffect(std::move(icon)).GetGameObject();
            }
            hero->State->Effects.push_back(std::move(effect));
        }
    } else {
        ApplyConsumable(*item, 1);
    }

    // One of the stack is eaten; the entry goes when none is left.
    if (auto& owner = Profile::Hero) {
        auto& equipped = owner->Equipped;
        // The count drops only if this very item is equipped: 3 becomes 2 and stays, 1 becomes 0
        // and the entry is erased.
        if (auto entry = std::ranges::find(equipped, item); entry != equipped.end() && --(*entry)->Count <= 0)
            equipped.erase(entry);
        if (Equipment) Equipment(equipped);
    }
    if (auto* training = TrainingHooks::Instance) training->OnConsume();
    if (auto* sfx = SfxManager::Instance) sfx->OnItemConsume(*item);
    return true;
}

void Bag::ApplyConsumable(const Item& item, float factor) {
    auto* battle = BattleHooks::Instance;
    auto* hero = battle ? battle->HeroUnit() : nullptr;
    if (!hero || !hero->State) return;
    auto& state = *hero->State;
    auto* status = hero->Status.Get();
    for (const auto& property : item.Params()->Properties) {
        // The factor is applied and rounded before the room is measured: 50 at 0.5 asks for 25.
        auto a = static_cast<float>(Round(static_cast<float>(property.ValueInt) * factor));
        // The room is measured before the gluttony factor, so an instant item may lift the value
        // above its maximum by that factor.
        if (property.Id == PropertyId::StaminaRestore) {
            int d = GetEffect(RestoreRoom(a, state.Stamina, state.StaminaMax));
            state.Stamina += static_cast<float>(d);
            if (status) status->UpdateStamina(state.Stamina, state.StaminaMax);
            hero->CreateGenericPopup(d);
        } else if (property.Id == PropertyId::HealthRestore) {
            int d = GetEffect(RestoreRoom(a, state.Health, state.HealthMax));
            // A negative restore cannot kill: health 5 with -8 ends at 1. Stamina has no such
            // floor.
            state.Health = std::max(state.Health + static_cast<float>(d), 1.0f);
            if (status) status->UpdateHealth(state.Health, state.HealthMax);
            hero->CreateGenericPopup(d);
        }
    }
}

}  // namespace thornvale
