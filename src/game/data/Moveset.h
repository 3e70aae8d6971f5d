#pragma once

#include <string>
#include <vector>

#include "game/data/MovesetAction.h"

namespace thornvale {

// An enemy's step script: a pause of `Delay`, then the actions in order, looped.
class Moveset {
public:
    std::vector<MovesetAction> Actions;
    std::vector<MovesetAction> SpecialActions;  // carried, not played
    std::string SpecialActionsCondition;        // carried, not consulted
    float Delay = 0;

    Moveset() = default;
    explicit Moveset(float delay) : Actions{MovesetAction(MovesetActionType::Attack, 0, 1)}, Delay(delay) {}
    Moveset(float delay, std::vector<MovesetAction> steps) : Actions(std::move(steps)), Delay(delay) {}

    bool operator==(const Moveset&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Actions", Actions);
        v("SpecialActions", SpecialActions);
        v("SpecialActionsCondition", SpecialActionsCondition);
        v("Delay", Delay);
    }
};

}  // namespace thornvale
