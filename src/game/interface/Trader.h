#pragma once
// The trader. Its level, 0 to 4, follows the highest of four main-line locations completed; it
// decides the grade of the stock (and the balance test's equipment level).

#include <array>
#include <string>
#include <vector>

namespace thornvale {

class Trader {
public:
    // The locations that raise the trader's level, lowest first.
    static const std::array<std::string, 4> UnlockLocations;

    static int GetItemsLevel(const std::vector<std::string>& completedLocations);
};

}  // namespace thornvale
