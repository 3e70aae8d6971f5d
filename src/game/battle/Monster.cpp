/*
 * A battle unit drawn by the monster kit, whose blows are driven by its animation. Attack only
 * checks the conditions and starts the animation; the animator's event then reaches
 * OnAnimationEvent, which rolls the damage and creates the effect. Target links the two steps.
 * Start connects the animator, so no event arrives before it has run, and it looks for the kit's
 * component on Instance, which must exist by then.
 */
#include "game/battle/Monster.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Enemy.h"
#include "game/battle/FxManager.h"
#include "game/battle/UnitStep.h"

namespace thornvale {

void Monster::Initialize(CreatureParamsPtr params, bool enemy) {
    Data = std::move(params);
    if (enemy) GetGameObject().AddComponent<Enemy>();
    CreateInstance(*Data);
    if (auto* status = Status.Get()) status->Initialize(*State);
}

void Monster::Start() {
    auto* instance = Instance.Get();
    _monster = instance ? instance->GetComponent<engine::Monster>() : nullptr;
    // Lower on the field means a higher order: y of -3.7 gives 3, and y of 2.5 gives -2. The
    // fraction is dropped, so units at nearly the same height can share an order.
    SortingOrder = static_cast<int>(std::trunc(-GetTransform().LocalPosition.y));
    if (auto* monster = _monster.Get()) {
        monster->SetState(engine::Monster::ReadyState);
        Animator = monster->GetAnimator();
        if (auto* animator = Animator.Get())
            animator->OnEvent = [self = engine::Handle<Monster>(this)](const std::string& name) {
                if (auto* unit = self.Get()) unit->OnAnimationEvent(name, {});
            };
        BodyTransform = monster->Anchor("Body");
        WeaponTransform = monster->Anchor("Weapon");
        ShieldTransform = monster->Anchor("Shield");
        Sprites = {engine::Handle<engine::Renderer>(monster)};
        monster->SortingOrder = SortingOrder;
    }
    FadeIn();
}

void Monster::Run() {
    if (auto* monster = _monster.Get()) monster->SetState(engine::Monster::RunState);
}

void Monster::GetReady() {
    if (auto* monster = _monster.Get()) monster->SetState(engine::Monster::ReadyState);
}

void Monster::Hit() {
    if (auto* monster = _monster.Get()) monster->Recoil();
}

void Monster::Die() {
    if (auto* monster = _monster.Get()) monster->Die();
}

bool Monster::Attack(Creature& enemy) {
    // Set before the checks, so a refused attack still changes the target.
    Target = &enemy;
    if (State->Dead() || !enemy.State || enemy.State->Dead()) return false;
    auto* animator = Animator.Get();
    // A blow starts only from the ready state; a monster still running must be given GetReady
    // first.
    if (!animator || animator->GetInt("State") != engine::Monster::ReadyState) return false;
    // A unit without a stamina pool, its StaminaMax being 0, can attack regardless of Fatigue.
    if (State->StaminaMax > 0 && State->Stamina < static_cast<float>(State->Fatigue)) return false;
    auto* monster = _monster.Get();
    if (!monster) return false;
    monster->Attack(State->AttackTrigger);
    return true;
}

void Monster::OnAnimationEvent(const std::string& eventName, const std::string&) {
    if (eventName != "Attack" && eventName != "Shot") return;
    auto* target = Target.Get();
    // Checked again because time passes between Attack and this event, and either side may have
    // died meanwhile.
    if (State->Dead() || !target || !target->State || target->State->Dead()) return;

    UnitStep step;
    step.Source = Id;
    step.Target = target->Id;
    // Every damage entry is rolled separately and keeps its own element.
    for (const auto& damage : State->Damage)
        step.Damage.push_back({engine::Random::Range(damage.Min, damage.Max + 1), damage.Element});
    step.Attacker = RecordAttacker();
    auto* manager = FxManager::Instance;
    if (!manager) return;
    auto* fx = manager->CreateFx(State->AttackFxName, step, *this);
    // An effect that neither flies nor times its own impact lands on the strike.
    if (fx && !fx->Projectile.Exists() && !fx->ScheduleImpact && fx->Bang) fx->Bang();
}

}  // namespace thornvale
