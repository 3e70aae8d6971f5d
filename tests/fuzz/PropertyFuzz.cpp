// The text form of an item property ("8-12/Fire", "15%", "3/Poison/50") over arbitrary text, as a
// balance file or a stored profile may hold it: the first byte picks the property, the rest is its
// text. Any text may be refused with std::invalid_argument; none may crash or overflow, and a
// property that parsed reads back from its stored form with the same values. (A text that is not
// UTF-8 has no stored form: JSON carries only UTF-8, so no stored property holds one.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "game/data/Property.h"

namespace {

bool SameValues(const thornvale::Property& a, const thornvale::Property& b) {
    return a.Id == b.Id && a.Value == b.Value && a.ValueInt == b.ValueInt && a.Min == b.Min && a.Max == b.Max &&
           a.Duration == b.Duration && a.Element == b.Element && a.Percentage == b.Percentage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto id =
        static_cast<thornvale::PropertyId>(data[0] % (static_cast<int>(thornvale::PropertyId::Fatigue) + 1));
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    thornvale::Property property;
    try {
        property = thornvale::Property(id, text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    try {
        (void)engine::Json(text).dump();  // throws on text that is not UTF-8
    } catch (const engine::Json::type_error&) {
        return 0;
    }
    auto stored = engine::WriteJsonText(property);
    thornvale::Property again;
    try {
        again = engine::ReadJsonText<thornvale::Property>(stored);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "a property does not read back: %s\n", error.what());
        std::abort();
    }
    if (!SameValues(property, again)) {
        std::fprintf(stderr, "a property reads back changed: %s\n", stored.c_str());
        std::abort();
    }
    return 0;
}
