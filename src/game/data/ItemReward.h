#pragma once

#include <memory>
#include <string>

#include "game/data/Item.h"

namespace thornvale {

// An item that may be given: Min to Max of it, with a chance in percent.
class ItemReward {
public:
    std::string Id;
    int Min = 0;
    int Max = 0;
    int Chance = 0;

    ItemReward() = default;
    ItemReward(std::string id, int count) : Id(std::move(id)), Min(count), Max(count), Chance(100) {}
    ItemReward(std::string id, int min, int max, int chance) : Id(std::move(id)), Min(min), Max(max), Chance(chance) {}

    // A new item with a count drawn uniformly from Min to Max, both included.
    ItemPtr ToItem() const;

    bool operator==(const ItemReward&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Min", Min);
        v("Max", Max);
        v("Chance", Chance);
    }
};

}  // namespace thornvale
