#pragma once
// The bonus a rewarded video granted for the battle being fought: "Gold" or "Exp" (the level reward
// raises that part of the outcome by half), empty for none. It lives for the rest of the battle and
// is cleared with the run's state and when the battle's scene ends.

#include <string>

namespace thornvale {

struct AdBonus {
    static inline std::string Reward;
};

}  // namespace thornvale
