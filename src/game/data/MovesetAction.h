#pragma once

#include "game/enums/MovesetActionType.h"

namespace thornvale {

// One step of an enemy's script: the action, then a pause of `Delay` seconds.
class MovesetAction {
public:
    MovesetActionType Type = MovesetActionType::Attack;
    float Delay = 0;
    float Modifier = 1;  // carried with the data, not consulted

    MovesetAction() = default;
    MovesetAction(MovesetActionType type, float delay, float modifier) : Type(type), Delay(delay), Modifier(modifier) {}

    bool operator==(const MovesetAction&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Delay", Delay);
        v("Modifier", Modifier);
    }
};

}  // namespace thornvale
