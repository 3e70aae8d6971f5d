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
    _monster = instance ? instance->GetComponent<MonsterFigure>() : nullptr;
    if (auto* figure = _monster.Get()) {
        figure->SetState(MonsterFigure::ReadyState);
        figure->RouteEvents([self = engine::Handle<Monster>(this)](const std::string& name) {
            if (auto* monster = self.Get()) monster->OnAnimationEvent(name, {});
        });
        BodyTransform = figure->Body;
        WeaponTransform = figure->Weapon;
        ShieldTransform = figure->Shield;
        Sprites = figure->Sprites;
        Animator = figure->Animator;
    }
    SortingOrder = static_cast<int>(std::trunc(-GetTransform().LocalPosition.y));
    FadeIn();
}

void Monster::Run() {
    if (auto* figure = _monster.Get()) figure->SetState(MonsterFigure::RunState);
}

void Monster::GetReady() {
    if (auto* figure = _monster.Get()) figure->SetState(MonsterFigure::ReadyState);
}

void Monster::Hit() {
    if (auto* figure = _monster.Get()) figure->Recoil();
}

void Monster::Die() {
    if (auto* figure = _monster.Get()) figure->Death();
}

void Monster::Attack(Creature& enemy) {
    Target = &enemy;
    if (State->Dead() || !enemy.State || enemy.State->Dead()) return;
    auto* animator = Animator.Get();
    if (!animator || animator->GetInt("State") != MonsterFigure::ReadyState) return;
    if (State->StaminaMax > 0 && State->Stamina < static_cast<float>(State->Fatigue)) return;
    if (auto* figure = _monster.Get()) figure->Fire(State->AttackTrigger);
}

void Monster::OnAnimationEvent(const std::string& eventName, const std::string&) {
    if (eventName != "Attack" && eventName != "Shot") return;
    auto* target = Target.Get();
    if (State->Dead() || !target || !target->State || target->State->Dead()) return;

    UnitStep step;
    step.Source = Id;
    step.Target = target->Id;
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
