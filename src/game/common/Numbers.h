#pragma once
// The only ways a float becomes an integer in the rules. Rounding is to the nearest value with halves
// to the even neighbour, on a 32-bit float: keep float constants float (5 × 0.7f = 3.5f rounds to 4).

#include <cmath>

namespace thornvale {

inline int Round(float value) { return static_cast<int>(std::nearbyintf(value)); }

// v increased by p percent as v + round(p × v / 100): damage increases, criticals, the bow's −70 %.
inline int IncreaseByPercent(int value, int percent) {
    return value + Round(static_cast<float>(percent * value) / 100.0f);
}

// v scaled by p percent as round(v × (p + 100) / 100): a hero's statistics and "%" properties.
inline int ScaleByPercent(int value, int percent) {
    return Round(static_cast<float>(value * (percent + 100)) / 100.0f);
}

}  // namespace thornvale
