#pragma once

#include <memory>
#include <vector>

#include "game/data/ItemReward.h"

namespace thornvale {

class LocationReward {
public:
    std::vector<ItemReward> RegularItems;  // rolled on every victory
    std::vector<ItemReward> OneTimeItems;  // given on the first completion

    template <class V>
    void Visit(V& v) {
        v("RegularItems", RegularItems);
        v("OneTimeItems", OneTimeItems);
    }
};

using LocationRewardPtr = std::shared_ptr<LocationReward>;

}  // namespace thornvale
