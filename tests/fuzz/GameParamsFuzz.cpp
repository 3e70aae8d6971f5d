// The balance container over arbitrary JSON text, as a designer's file or a download inflates to:
// any text may be refused with an exception, none may crash; and a container that was read packs
// and unpacks to the same container, so `pack` never writes a file that `unpack` cannot read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameParams.h"
#include "game/GameParamsSync.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<thornvale::GameParams> params;
    try {
        params = thornvale::GameParams::FromJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    auto written = params->ToJsonText();
    std::string again;
    try {
        again = thornvale::GameParamsSync::Unpack(thornvale::GameParamsSync::Pack(*params))->ToJsonText();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "a packed container does not unpack: %s\n%s\n", error.what(), written.c_str());
        std::abort();
    }
    if (again != written) {
        std::fprintf(stderr, "a packed container unpacks changed:\n%s\n%s\n", written.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
