// The balance file reader over arbitrary bytes: JSON text or a zlib stream of it, as players
// download it. Any input may be rejected with an exception; none may crash, hang or take memory
// past the inflate limit.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/GameParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        thornvale::GameParams::FromFileBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {}
    return 0;
}
