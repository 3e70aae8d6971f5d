#pragma once
// Stands in for the character avatar (the portrait built from the character kit's sprites, not
// part of the game yet): a flat head drawn from the appearance's colours, with hair, eyes and a
// helmet-like cap when the character wears a helmet, so each speaker of a dialog reads apart.

#include "game/data/HumanoidParams.h"
#include "game/interface/elements/VectorArt.h"

namespace thornvale {

class StandInAvatar : public VectorArt {
public:
    static constexpr float Side = 200;

    // The character shown now; none before the first Initialize.
    HumanoidParamsPtr Shown;

    void Initialize(HumanoidParamsPtr humanoid);
};

}  // namespace thornvale
