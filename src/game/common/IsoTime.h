#pragma once
// Moments in UTC as stored texts: ISO 8601 with the UTC marker and milliseconds
// ("2025-03-01T12:00:00.400Z"). Reading also takes no or more fractional digits.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

using UtcMoment = std::chrono::sys_time<std::chrono::milliseconds>;

class IsoTime {
public:
    static std::string Format(UtcMoment moment);
    // Empty when the text is not such a moment.
    static std::optional<UtcMoment> Parse(std::string_view text);
};

}  // namespace thornvale
