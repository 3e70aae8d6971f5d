// The hero's evasion, parry and active skills: the strikes a skill button or a parried blow starts.
#include <cmath>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/FxManager.h"
#include "game/battle/Humanoid.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/SkillMeta.h"
#include "game/common/CRandom.h"

namespace thornvale {
namespace {

// A parry this close to a blow is logged with its timing, for tuning the window.
constexpr float ParryLogSeconds = 2;

}  // namespace

// Evasion wins over the parry: while the flag is set the dodge plays and the timing is not looked
// at. Otherwise the answer rests on the time UseSkill stored when the parry was pressed, and 0
// there means none was.
bool Humanoid::IsEvaded() {
    if (Evasion) {
        PlayStrike("Dodge");
        return true;
    }
    if (!HasSkill(SkillId::Parry) || _parryTime == 0) return false;
    float since = std::abs(engine::Time::GameTime() - _parryTime);
    if (since < ParryLogSeconds) engine::Log::Info(std::to_string(static_cast<int>(since * 1000)) + " ms");
    // The skill's value is in milliseconds and the game clock in seconds: 300 gives a window of
    // 0.3, and a blow landing exactly 0.3 seconds away is no longer parried.
    auto window = static_cast<float>(SkillEffects::At(SkillId::Parry, SkillLevel(SkillId::Parry))) / 1000;
    if (since >= window) return false;
    // A free counter-attack; it does not start while the unit is busy.
    UseSkill(SkillId::TripleStab, 0);
    return true;
}

// Each refusal returns before stamina, animation or action state is touched. A unit whose
// StaminaMax is 0 skips the stamina test.
bool Humanoid::UseSkill(SkillId id, int level) {
    auto* target = UpdateTarget();
    if (IsBusy() || !target) return false;
    int cost = SkillMeta::At(id, "Stamina", level).value_or(0);
    if (State->StaminaMax > 0 && State->Stamina < static_cast<float>(cost)) return false;
    // The parry installs no event callback, so its cost is paid here. The other skills carry
    // theirs to the "Slash" event, which hands it to the effect.
    if (id == SkillId::Parry) {
        _parryTime = engine::Time::GameTime();
        State->Stamina -= static_cast<float>(cost);
        PlayStrike("Dodge");
        return true;
    }
    // Rolled once at the start and captured by value, so both animation events work from the same
    // roll.
    auto damage = RollDamage();
    auto name = engine::EnumName(id);
    const auto* animation = FxManager::Instance ? FxManager::Instance->Find(name) : nullptr;
    if (!animation) {
        engine::Log::Error("Fx not found: " + name);
        return false;
    }
    FxName = name;
    if (auto* animator = Animator.Get()) animator->SetTrigger(animation->AnimationTrigger);
    SetAction(true);
    OnWeaponUsed();
    _animationEventCallback = [this, id, level, damage = std::move(damage), cost](const std::string& e) {
        OnSkillEvent(id, level, damage, cost, e);
    };
    return true;
}

// "Slash" creates the effect and "Hit" settles its outcome and sets it off, so they must come in
// that order. With no living effect, "Hit" does nothing.
void Humanoid::OnSkillEvent(SkillId id, int level, const std::vector<ElementValue>& damage, int cost,
                            const std::string& eventName) {
    if (eventName == "Slash") {
        _actionFx = CreateDamageFx(damage, static_cast<float>(cost), false);
        if (auto* fx = _actionFx.Get(); fx && id == SkillId::PowerSlash1H)
            Increase(fx->Action->Damage, SkillEffects::At(id, level));
        return;
    }
    if (eventName != "Hit") return;
    auto* fx = _actionFx.Get();
    if (fx && id == SkillId::TripleStab) {
        if (CRandom::Chance(SkillMeta::At(id, "Chance", level).value_or(0))) {
            // Starts again from the stored roll, so the critical bonus applies to it and not to
            // whatever the effect holds by now.
            fx->Action->Damage = damage;
            Increase(fx->Action->Damage, State->CriticalBonus);
            fx->Action->Tags = {ActionTag::Critical};
        }
    } else if (fx && id == SkillId::MortalBlow) {
        // Has no plain outcome: the blow is either critical or marked as missed.
        if (CRandom::Chance(SkillMeta::At(id, "Chance", level).value_or(0))) {
            Increase(fx->Action->Damage, SkillEffects::At(id, level));
            fx->Action->Tags = {ActionTag::Critical};
        } else {
            fx->Action->Tags = {ActionTag::Missed};
        }
    }
    if (fx && !fx->ScheduleImpact && fx->Bang) fx->Bang();
}

}  // namespace thornvale
