/*
 * Passes state numbers, triggers and an event handler to the animator; without an animator a call
 * is dropped silently, so a handler routed that early is lost.
 */
#include "game/battle/MonsterFigure.h"

namespace thornvale {

void MonsterFigure::SetState(int state) {
    if (auto* animator = Animator.Get()) animator->SetInt("State", state);
}

void MonsterFigure::Fire(const std::string& trigger) {
    if (auto* animator = Animator.Get()) animator->SetTrigger(trigger);
}

void MonsterFigure::Recoil() { Fire("Recoil"); }

void MonsterFigure::Death() { Fire("Death"); }

void MonsterFigure::RouteEvents(std::function<void(const std::string&)> handler) {
    if (auto* animator = Animator.Get()) animator->OnEvent = std::move(handler);
}

}  // namespace thornvale
