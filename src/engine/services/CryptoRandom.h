#pragma once
// The cryptographically strong random byte source: the system's bytes (OpenSSL RAND_bytes), or,
// after Seed, a repeatable stream for tests and --seed runs. Main thread only.

#include <cstdint>
#include <span>

namespace engine {

class CryptoRandom {
public:
    // From now on the bytes come from a deterministic generator started from seed.
    static void Seed(std::uint64_t seed);
    // Back to the system's bytes (the default).
    static void UseSystem();
    // Throws std::runtime_error when the system's source fails: a weak fallback would go unnoticed.
    static void Fill(std::span<std::uint8_t> bytes);
    // Four bytes of Fill, little-endian, so a seeded run gives the same numbers on every device.
    static std::uint32_t NextUInt32();
};

}  // namespace engine
