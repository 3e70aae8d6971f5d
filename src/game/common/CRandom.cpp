/*
 * Serves random numbers from a refillable byte buffer. Every ranged draw and chance roll comes
 * down to Next() without arguments, which takes forced values first and buffered bytes after them.
 */
#include "game/common/CRandom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/services/CryptoRandom.h"

namespace thornvale {

std::function<void(std::span<std::uint8_t>)> CRandom::CryptoProvider = &engine::CryptoRandom::Fill;
std::array<std::uint8_t, CRandom::BufferSize> CRandom::Buffer{};
// Starts at the end, so the first draw fills the buffer.
std::size_t CRandom::_bufferOffset = CRandom::BufferSize;
std::vector<int> CRandom::_forced;
std::size_t CRandom::_forcedNext = 0;

int CRandom::Next() {
    if (_forcedNext < _forced.size()) return _forced[_forcedNext++] & 0x7FFFFFFF;
    if (_bufferOffset >= BufferSize) FillBuffer();
    // Bytes 01 02 00 80 make 0x80000201; clearing the top bit leaves 513.
    std::uint32_t value = static_cast<std::uint32_t>(Buffer[_bufferOffset]) |
                          static_cast<std::uint32_t>(Buffer[_bufferOffset + 1]) << 8 |
                          static_cast<std::uint32_t>(Buffer[_bufferOffset + 2]) << 16 |
                          static_cast<std::uint32_t>(Buffer[_bufferOffset + 3]) << 24;
    _bufferOffset += 4;
    return static_cast<int>(value & 0x7FFFFFFFu);
}

int CRandom::Next(int maxValue) {
    if (maxValue <= 0)
        throw std::out_of_range("CRandom.Next: maxValue must be positive, got " + std::to_string(maxValue));
    return Next() % maxValue;
}

int CRandom::Next(int minValue, int maxValue) {
    if (maxValue < minValue)
        throw std::out_of_range("CRandom.Next: maxValue " + std::to_string(maxValue) + " is below minValue " +
                                std::to_string(minValue));
    // Returns without a draw, so no forced value is used up, and avoids a remainder by zero.
    if (maxValue == minValue) return minValue;
    // In 64 bits: the span of two extreme ints does not fit in an int.
    auto span = static_cast<std::int64_t>(maxValue) - minValue;
    // For the range -20 to 20, a raw 45 gives 45 % 40 = 5, hence -15.
    return static_cast<int>(minValue + Next() % span);
}

// A chance of 30 succeeds on rolls 0 to 29.
bool CRandom::Chance(int chance) { return Next(0, 100) < chance; }

bool CRandom::Chance(std::int64_t chance) { return Next(0, 100) < chance; }

bool CRandom::Chance(float chance) {
    // Clamped first: a float beyond the int range (or NaN) has no defined conversion.
    auto percent = chance * 100;
    // Written as a negation to catch NaN too; Chance(0) still consumes a number, like other rolls.
    if (!(percent > 0)) return Chance(0);
    return Chance(static_cast<int>(std::min(percent, 1000.0f)));
}

void CRandom::FillBuffer() {
    CryptoProvider(Buffer);
    _bufferOffset = 0;
}

void CRandom::Force(std::vector<int> values) {
    // Values left from an earlier call are discarded.
    _forced = std::move(values);
    _forcedNext = 0;
}

void CRandom::Seed(std::uint64_t seed) {
    engine::CryptoRandom::Seed(seed);
    // Forces a refill from the new seed; forced values still waiting are kept and come first.
    _bufferOffset = BufferSize;
}

}  // namespace thornvale
