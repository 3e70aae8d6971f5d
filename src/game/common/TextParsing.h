#pragma once
// Parsing of decimal integers as the data files write them: an optional sign and digits, with
// surrounding spaces allowed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornvale {

std::optional<int> ParseInt(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace thornvale
