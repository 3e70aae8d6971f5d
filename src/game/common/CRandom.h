#pragma once
// The random source of every chance roll: criticals, skill chances, drops, the minimum-damage factor,
// popup jitter, the trader's counts. It reads 1024 bytes at a time from the cryptographic source and
// serves 256 numbers from them. Main thread only: the buffer is shared without locking.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace thornvale {

class CRandom {
public:
    static constexpr std::size_t BufferSize = 1024;

    // Fills the buffer; engine::CryptoRandom::Fill unless a test replaces it.
    static std::function<void(std::span<std::uint8_t>)> CryptoProvider;

    // 0 to 2^31 − 1: four buffered bytes, little-endian, with the sign bit cleared.
    static int Next();
    // 0 to maxValue − 1; maxValue must be above 0.
    static int Next(int maxValue);
    // minValue to maxValue − 1; maxValue equal to minValue gives minValue, below it is an error.
    static int Next(int minValue, int maxValue);
    // True with `chance` percent: 0 never, 100 or more always.
    static bool Chance(int chance);
    static bool Chance(std::int64_t chance);
    // A fraction: 0.5 is a 50 % roll (the percentage truncated toward zero).
    static bool Chance(float chance);

    static void FillBuffer();
    // The next Next() calls return these values (each below 2^31), in order; then the buffered source
    // goes on where it was. For designers' forced rolls and tests.
    static void Force(std::vector<int> values);
    // Seeds the cryptographic source and drops the buffered bytes, so a run can be repeated.
    static void Seed(std::uint64_t seed);

private:
    static std::array<std::uint8_t, BufferSize> Buffer;
    static std::size_t _bufferOffset;
    static std::vector<int> _forced;
    static std::size_t _forcedNext;
};

}  // namespace thornvale
