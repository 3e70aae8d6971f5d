// The trader's level: the highest of its four unlocking locations completed.

#include <gtest/gtest.h>

#include "game/interface/Trader.h"

namespace thornvale {
namespace {

// The level is the place of the highest completed entry in UnlockLocations, counted from 1, or 0
// when none is completed. Neither gaps nor order matter: "Forest.Main.7" followed by
// "Forest.Main.2" gives 4, although the two entries between them are missing.
TEST(TraderTest, TheHighestCompletedUnlockLocationGivesTheLevel) {
    EXPECT_EQ(Trader::UnlockLocations,
              (std::array<std::string, 4>{"Forest.Main.2", "Forest.Main.4", "Forest.Main.6", "Forest.Main.7"}));
    struct Case {
        std::vector<std::string> Completed;
        int Level;
    };
    for (const auto& c : {Case{{}, 0}, Case{{"Forest.Main.1", "Forest.Insects.2"}, 0}, Case{{"Forest.Main.2"}, 1},
                          Case{{"Forest.Main.1", "Forest.Main.2", "Forest.Main.3", "Forest.Main.4"}, 2},
                          Case{{"Forest.Main.6"}, 3}, Case{{"Forest.Main.7", "Forest.Main.2"}, 4}})
        EXPECT_EQ(Trader::GetItemsLevel(c.Completed), c.Level) << ::testing::PrintToString(c.Completed);
}

}  // namespace
}  // namespace thornvale
