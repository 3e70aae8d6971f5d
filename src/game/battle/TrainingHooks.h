#pragma once
// What the fight reports to the training battle's controller, which implements this and publishes
// itself in Instance while it lives: "the training battle" is running exactly while it is set.

#include "game/enums/TrainingStep.h"

namespace thornvale {

class Creature;

class TrainingHooks {
public:
    static inline TrainingHooks* Instance = nullptr;

    virtual ~TrainingHooks() = default;

    virtual TrainingStep CurrentStep() const = 0;
    virtual void OnBlock() = 0;
    virtual void OnEvasion() = 0;
    virtual void OnConsume() = 0;
    virtual void OnUnitDied(Creature& unit) = 0;
    // The task panel's bar, 0 to 1.
    virtual void SetProgress(float progress) = 0;
};

}  // namespace thornvale
