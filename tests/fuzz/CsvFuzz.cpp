// The sheet importers over arbitrary text, as a spreadsheet export (or a hostile server posing as
// one) may send it: the creature and the location reader both. Any input may be rejected with an
// exception; none may crash, hang or exhaust memory.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/battle/CreaturesSync.h"
#include "game/battle/LocationsSync.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        thornvale::CreaturesSync::ReadCreatures(text);
    } catch (const std::exception&) {}
    try {
        thornvale::LocationsSync::ReadLocations(text);
    } catch (const std::exception&) {}
    return 0;
}
