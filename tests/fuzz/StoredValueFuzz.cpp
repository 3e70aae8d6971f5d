// The secure storage's stored-value decoder over arbitrary text, as an edited or damaged
// preferences file may hold it: any text may be refused with std::runtime_error, none may crash;
// and any UTF-8 text survives encoding and decoding unchanged. (Base64 with stray bits in its
// last character decodes as the canonical form would; nothing checks integrity, so that is fine.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/common/SecureStorage.h"

using thornvale::SecureStorage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        SecureStorage::DecodeValue(text);
    } catch (const std::runtime_error&) {}
    std::string encoded;
    try {
        encoded = SecureStorage::EncodeValue(text);
    } catch (const std::invalid_argument&) {
        return 0;  // not UTF-8: never stored
    }
    if (SecureStorage::DecodeValue(encoded) != text) {
        std::fprintf(stderr, "a stored text decodes changed\n");
        std::abort();
    }
    return 0;
}
