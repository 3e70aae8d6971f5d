/*
 * Converts between UTC moments and their stored text; Parse reads the fixed part with sscanf and
 * walks the fraction and the end marker by hand.
 */
#include "game/common/IsoTime.h"

#include <cstdio>

#include "engine/core/UtcTime.h"

namespace thornvale {

std::string IsoTime::Format(UtcMoment moment) {
    const auto t = engine::UtcTime::Of(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second, t.Millisecond);
    return text;
}

std::optional<UtcMoment> IsoTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // sscanf needs a terminating zero, which a string_view need not have.
    const std::string copy(text);
    // %n stores how far the scan got but is not counted in the result, so six means every field
    // was read.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
        6)
        return std::nullopt;
    std::size_t at = static_cast<std::size_t>(used);
    int milliseconds = 0;
    if (at < copy.size() && copy[at] == '.') {
        // The digit's weight falls 100, 10, 1, then 0: ".4" gives 400 and ".4567" gives 456, later
        // digits being cut off.
        int scale = 100;
        for (++at; at < copy.size() && copy[at] >= '0' && copy[at] <= '9'; ++at, scale /= 10)
            milliseconds += (copy[at] - '0') * scale;
    }
    if (at + 1 != copy.size() || copy[at] != 'Z') return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Second 60 is let through as a leap second and lands on the start of the next minute.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + std::chrono::milliseconds(milliseconds);
}

}  // namespace thornvale
