#pragma once
// The engine's uniform random source: one global generator, seedable so a run can be repeated.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A whole number from min (included) to max (excluded); min when max <= min.
    static int Range(int min, int max);
    // A float from min to max, both included.
    static float Range(float min, float max);
    // A float from 0 to 1, both included.
    static float Value();

private:
    static std::mt19937& Generator();
};

}  // namespace engine
