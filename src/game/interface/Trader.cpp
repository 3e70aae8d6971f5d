#include "game/interface/Trader.h"

#include <algorithm>

namespace thornvale {

const std::array<std::string, 4> Trader::UnlockLocations{"Forest.Main.2", "Forest.Main.4", "Forest.Main.6",
                                                         "Forest.Main.7"};

int Trader::GetItemsLevel(const std::vector<std::string>& completedLocations) {
    for (int level = static_cast<int>(UnlockLocations.size()); level > 0; --level)
        if (std::ranges::find(completedLocations, UnlockLocations[level - 1]) != completedLocations.end()) return level;
    return 0;
}

}  // namespace thornvale
