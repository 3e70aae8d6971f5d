#pragma once
// The trader's stock as it is stored: the items on offer (the "Gold" among them is the trader's
// purse), the trader level they were drawn for, and when they were drawn (an ISO 8601 UTC text).

#include <memory>
#include <string>
#include <vector>

#include "game/data/Item.h"

namespace thornvale {

class TraderState {
public:
    std::vector<ItemPtr> Items;
    int Level = 0;
    std::string Timestamp;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("Level", Level);
        v("Timestamp", Timestamp);
    }
};

using TraderStatePtr = std::shared_ptr<TraderState>;

}  // namespace thornvale
