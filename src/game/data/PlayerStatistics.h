/*
 * Groups the player's saved statistics. Profile::CompletedLocations dereferences each entry of
 * Locations without a check, so the list must hold no null pointers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/LocationStatistics.h"

namespace thornvale {

class PlayerStatistics {
public:
    std::int64_t StartTime = 0;  // stored, not maintained
    std::int64_t PlayTime = 0;   // stored, not maintained
    std::vector<LocationStatisticsPtr> Locations;

    template <class V>
    void Visit(V& v) {
        v("StartTime", StartTime);
        v("PlayTime", PlayTime);
        v("Locations", Locations);
    }
};

}  // namespace thornvale
