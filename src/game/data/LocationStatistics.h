/*
 * Keeps the visit count and completion flag of one location for the player's saved statistics.
 */
#pragma once

#include <memory>
#include <string>

namespace thornvale {

class LocationStatistics {
public:
    std::string Id;  // location id
    int Visits = 0;
    // Profile::CompletedLocations lists the ids of records where this is set.
    bool Completed = false;

    LocationStatistics() = default;
    LocationStatistics(std::string id, bool completed) : Id(std::move(id)), Visits(1), Completed(completed) {}

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Visits", Visits);
        v("Completed", Completed);
    }
};

using LocationStatisticsPtr = std::shared_ptr<LocationStatistics>;

}  // namespace thornvale
