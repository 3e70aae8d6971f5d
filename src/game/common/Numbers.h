#pragma once
// The only ways a float becomes an integer in the rules. Rounding is to the nearest value with halves
// to the even neighbour, on a 32-bit float: keep float constants float (5 × 0.7f = 3.5f rounds to 4).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace thornvale {

// A float beyond the 32-bit range (a level curve at a huge level) gives the nearest end of the
// range, never a wrapped value; NaN gives 0.
inline int ClampToInt(float value) {
    // 2^31 is exact in a float; the largest float below it is within the range.
    constexpr float Limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= Limit) return INT32_MAX;
    if (value < -Limit) return INT32_MIN;
    return static_cast<int>(value);
}

inline int Round(float value) { return ClampToInt(std::nearbyintf(value)); }
inline int Floor(float value) { return ClampToInt(std::floor(value)); }

// v increased by p percent as v + round(p × v / 100): damage increases, criticals, the bow's −70 %.
// The product is taken in 64 bits, so large values cannot wrap before they become a float.
inline int IncreaseByPercent(int value, int percent) {
    const auto sum = static_cast<std::int64_t>(value) +
                     Round(static_cast<float>(static_cast<std::int64_t>(percent) * value) / 100.0f);
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

// v scaled by p percent as round(v × (p + 100) / 100): a hero's statistics and "%" properties.
inline int ScaleByPercent(int value, int percent) {
    return Round(static_cast<float>(static_cast<std::int64_t>(value) * (static_cast<std::int64_t>(percent) + 100)) /
                 100.0f);
}

// How much of a restoring amount fits a value kept within 0..max: a gain only up to the maximum
// (nothing at or above it), a loss only down to zero.
inline float RestoreRoom(float amount, float value, int max) {
    return amount > 0 ? std::max(0.0f, std::min(amount, static_cast<float>(max) - value)) : std::max(amount, -value);
}

}  // namespace thornvale
