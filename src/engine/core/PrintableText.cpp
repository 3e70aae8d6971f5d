/*
 * Copies the text one UTF-8 sequence at a time, checking each before it goes out. A byte that
 * starts no accepted sequence is escaped alone and the scan resumes at the next byte.
 */
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the UTF-8 sequence that starts at text[at], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so they
    // give 0 like a stray continuation byte.
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // Tested only while input remains, so a text of exactly maxCharacters gets no ellipsis. An
        // escape counts as one character, though it writes four.
        if (characters == maxCharacters) return out + "…";
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto length = SequenceLength(text, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace engine
