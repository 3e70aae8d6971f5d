#pragma once
// A repeatable scatter for painted scenery (stars, trees, tufts): the same seed lays the same
// picture every run, and the game's random sources are left alone.

#include <cstdint>

namespace thornvale {

class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed) {}

    // Uniform in [low, high).
    float Next(float low, float high) {
        _state = _state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t _state;
};

}  // namespace thornvale
