/*
 * Turns a reward into an item; Chance plays no part here.
 */
#include "game/data/ItemReward.h"

#include "engine/core/Random.h"

namespace thornvale {

// Range leaves out its upper bound, hence Max + 1.
ItemPtr ItemReward::ToItem() const { return std::make_shared<Item>(Id, engine::Random::Range(Min, Max + 1)); }

}  // namespace thornvale
