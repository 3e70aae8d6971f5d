#pragma once
// Text from outside (a cell of a sheet, an id of a file) quoted in a message: control characters
// and bytes that are not UTF-8 are written as \xNN, and a long text is cut, so a binary file can
// neither garble a log line nor fill it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text, std::size_t maxCharacters = 80);

}  // namespace engine
