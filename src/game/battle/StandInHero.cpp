/*
 * Gives the hero a body and a simple attack. Initialize must come first, with a hero that is not
 * null: it takes over the hero's state, replaces the visual instance and copies the figure's
 * handles, and Attack then reads that state unchecked. Game time paces the blows.
 */
#include "game/battle/StandInHero.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/battle/MonsterFigure.h"
#include "game/battle/StandInVisuals.h"

namespace thornvale {

void StandInHero::Initialize(std::shared_ptr<thornvale::Hero> hero, bool) {
    Data = std::move(hero);
    State = Data->State;
    auto* holder = InstanceTransform.Get();
    auto& parent = holder ? holder->GetTransform() : GetTransform();
    auto& scene = GetGameObject().GetScene();
    // Whatever the holder contains is cleared, so a repeated Initialize does not stack visuals.
    // Without a holder the unit's own children go.
    for (auto* child : parent.Children()) scene.Destroy(child->GetGameObject());
    auto& instance = StandInVisuals::Hero().Instantiate(scene, &parent);
    Instance = instance;
    CopyCollider();
    if (auto* figure = instance.GetComponent<MonsterFigure>()) {
        BodyTransform = figure->Body;
        WeaponTransform = figure->Weapon;
        ShieldTransform = figure->Shield;
        Sprites = figure->Sprites;
        Animator = figure->Animator;
    }
    if (auto* status = Status.Get()) {
        status->Initialize(*State);
        // The hero shows no level badge.
        if (auto* level = status->Level.Get(); level && level->GetTransform().Parent())
            level->GetTransform().Parent()->GetGameObject().SetActive(false);
    }
}

bool StandInHero::Busy() const { return engine::Time::GameTime() < _busyUntil; }

void StandInHero::Attack(Creature& enemy) {
    // The target is remembered even when the checks below turn the blow down.
    Target = &enemy;
    if (State->Dead() || !enemy.State || enemy.State->Dead() || Busy()) return;
    _busyUntil = engine::Time::GameTime() + AttackInterval;
    UnitAction blow;
    blow.Source = Id;
    blow.Target = enemy.Id;
    // The roll leaves out its upper bound, hence the + 1: damage of 3 to 5 draws from 3 up to but
    // not including 6.
    for (const auto& damage : State->Damage)
        blow.Damage.push_back({engine::Random::Range(damage.Min, damage.Max + 1), damage.Element});
    blow.Attacker = RecordAttacker();
    // An evaded blow is still delivered with its rolled damage; the tag is what marks it as a
    // miss.
    if (enemy.IsEvaded()) blow.Tags.push_back(ActionTag::Missed);
    enemy.ApplyAction(blow);
}

}  // namespace thornvale
