#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Both ends included: draw on a fine integer grid so max itself can come out.
    constexpr std::uint32_t steps = 1u << 24;
    auto step = std::uniform_int_distribution<std::uint32_t>(0, steps)(Generator());
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(steps));
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
