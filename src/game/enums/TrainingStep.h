/*
 * Declares the TrainingStep values Attack to Finish, numbered 0 to 5, through one member list that
 * THORNVALE_ENUM expands.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_TRAINING_STEP_MEMBERS(X) \
    X(Attack, 0)                           \
    X(Block, 1)                            \
    X(Evade, 2)                            \
    X(Charge, 3)                           \
    X(Eat, 4)                              \
    X(Finish, 5)
THORNVALE_ENUM(TrainingStep, THORNVALE_TRAINING_STEP_MEMBERS)

}  // namespace thornvale
