// The stored profile over arbitrary text, as a damaged or edited preferences file may hold it: any
// text may be refused with an exception, none may crash; and a profile that was read survives a
// save through the secure storage and a second read unchanged, so a player's progress is never
// lost or altered by saving it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool opened = (engine::Prefs::OpenInMemory(), true);
    (void)opened;
    const std::string text(reinterpret_cast<const char*>(data), size);
    thornvale::Profile profile;
    try {
        profile = engine::ReadJsonText<thornvale::Profile>(text);
    } catch (const std::exception&) {
        return 0;
    }
    auto written = engine::WriteJsonText(profile);
    std::string again;
    try {
        profile.Save();
        auto stored = thornvale::SecureStorage::GetString(thornvale::Profile::ProfileKey);
        again = engine::WriteJsonText(engine::ReadJsonText<thornvale::Profile>(stored.value_or("")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "a saved profile does not read again: %s\n%s\n", error.what(), written.c_str());
        std::abort();
    }
    if (again != written) {
        std::fprintf(stderr, "a saved profile reads back changed:\n%s\n%s\n", written.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
