#include "game/battle/Enemy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/Creature.h"
#include "game/battle/Monster.h"

namespace thornvale {
namespace {

// The length of the clip the layer plays now; 0 without one.
float CurrentClipLength(const engine::Animator& animator, int layer) {
    const auto* controller = animator.Controller();
    if (!controller || layer >= static_cast<int>(controller->Layers.size())) return 0;
    const auto& states = controller->Layers[static_cast<std::size_t>(layer)].States;
    auto name = animator.GetCurrentStateName(layer);
    auto state = std::ranges::find(states, name, &engine::AnimatorController::State::Name);
    return state != states.end() && state->Clip ? state->Clip->Length : 0;
}

}  // namespace

void Enemy::Awake() { Creature = GetGameObject().GetComponent<thornvale::Creature>(); }

void Enemy::Start() { StartRoutine(Entrance()); }

bool Enemy::Dead() const {
    auto* unit = Creature.Get();
    return !unit || !unit->State || unit->State->Dead();
}

bool Enemy::Attacking() const { return !Dead() && engine::Time::GameTime() < _attackUntil; }

thornvale::Creature* Enemy::Target() const {
    auto* self = Creature.Get();
    if (!self || !self->State) return nullptr;
    thornvale::Creature* target = nullptr;
    for (auto* unit : thornvale::Creature::All()) {
        if (!unit->State || unit->State->Dead() || unit->State->Team == self->State->Team) continue;
        if (target) throw std::logic_error("Enemy " + self->State->Id + " faces more than one unit.");
        target = unit;
    }
    return target;
}

engine::Routine Enemy::Entrance() {
    auto& unit = *Creature.Get();
    // With no one to face (the hero already fell) the unit takes its stance at once.
    auto* target = Target();
    if (target && target->State->Range > 0) {
        unit.Run();
        co_await engine::Seconds(static_cast<float>(target->State->Range) / 10);
        if (Dead()) co_return;
    }
    unit.GetReady();

    const auto& moveset = unit.State->Moveset;
    if (moveset.Actions.empty()) co_return;
    // Loot boxes and other harmless units never attack.
    if (std::ranges::none_of(unit.State->Damage, [](const Damage& d) { return d.Min > 0; })) co_return;
    // Several enemies of one stage do not strike in step.
    StartRoutine(Moveset(moveset.Delay * engine::Random::Range(0.5f, 1.0f)));
}

engine::Routine Enemy::Moveset(float delay) {
    for (float pause = delay;; pause = Creature.Get()->State->Moveset.Delay) {
        co_await engine::Seconds(pause);
        // A copy: the state's moveset may be replaced while a pass runs.
        const auto steps = Creature.Get()->State->Moveset.Actions;
        for (const auto& step : steps) {
            if (Dead()) co_return;
            auto& unit = *Creature.Get();
            auto* target = Target();
            if (!target) continue;
            if (step.Type == MovesetActionType::Block) {
                unit.Block();
                co_await engine::Seconds(step.Delay);
                if (Dead()) co_return;
                Creature.Get()->UnBlock();
                continue;
            }
            // The attack's animation is awaited on the upper-body layer of a humanoid.
            const int layer = dynamic_cast<Monster*>(&unit) ? 0 : 1;
            auto* animator = unit.Animator.Get();
            const auto before = animator ? animator->GetCurrentClipName(layer) : std::string();
            // A refused attack costs its step's delay and no more.
            if (!unit.Attack(*target)) {
                co_await engine::Seconds(step.Delay);
                continue;
            }
            const float asked = engine::Time::GameTime();
            _attackUntil = asked + AttackStartWindow;
            bool started = false;
            while (!started && engine::Time::GameTime() - asked < AttackStartWindow) {
                co_await engine::NextFrame();
                if (Dead()) co_return;
                animator = Creature.Get()->Animator.Get();
                started = animator && animator->GetCurrentClipName(layer) != before;
            }
            if (started) {
                const float length = CurrentClipLength(*animator, layer);
                _attackUntil = engine::Time::GameTime() + length;
                co_await engine::Seconds(length);
            }
            co_await engine::Seconds(step.Delay);
        }
    }
}

}  // namespace thornvale
