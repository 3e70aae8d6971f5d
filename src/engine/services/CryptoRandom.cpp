/*
 * Fills byte spans from one of two sources, chosen by whether the process-wide generator holds a
 * value. Seed sets it, UseSystem empties it, and NextUInt32 draws through Fill, so it follows the
 * same choice.
 */
#include "engine/services/CryptoRandom.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <openssl/err.h>
#include <openssl/rand.h>

namespace engine {
namespace {

std::optional<std::mt19937_64>& Seeded() {
    static std::optional<std::mt19937_64> generator;
    return generator;
}

}  // namespace

void CryptoRandom::Seed(std::uint64_t seed) { Seeded().emplace(seed); }

void CryptoRandom::UseSystem() { Seeded().reset(); }

void CryptoRandom::Fill(std::span<std::uint8_t> bytes) {
    if (auto& generator = Seeded()) {
        // Each 64-bit word is split lowest byte first and its unused bytes are discarded: filling
        // 10 bytes takes two words and drops six bytes. The stream therefore depends on the sizes
        // of the fills, not just their total.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            auto word = (*generator)();
            for (std::size_t j = 0; j < 8 && i + j < bytes.size(); ++j)
                bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
        return;
    }
    // RAND_bytes takes an int length, so larger spans go in several pieces.
    while (!bytes.empty()) {
        auto count = std::min<std::size_t>(bytes.size(), INT_MAX);
        if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
            char reason[256];
            ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
            throw std::runtime_error(std::string("The system's random source failed: ") + reason);
        }
        bytes = bytes.subspan(count);
    }
}

std::uint32_t CryptoRandom::NextUInt32() {
    std::array<std::uint8_t, 4> bytes;
    Fill(bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace engine
