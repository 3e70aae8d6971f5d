#pragma once
// zlib streams (RFC 1950): the packed form of the balance file.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ZlibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Zlib {
public:
    static std::string Compress(std::string_view data, int level = 9);
    // Fails on a damaged or truncated stream, on bytes after its end, and on output beyond maxOutput bytes, so a small
    // hostile file cannot expand into all of memory.
    static std::string Decompress(std::string_view data, std::size_t maxOutput);
    // A zlib header: deflate method, a window the format allows and a valid check value.
    static bool LooksLikeZlib(std::string_view data);
};

}  // namespace engine
