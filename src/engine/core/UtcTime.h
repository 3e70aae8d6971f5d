#pragma once
// A moment of the system clock broken into UTC calendar fields, for the texts that stamp files,
// events and stored dates.

#include <chrono>

namespace engine {

struct UtcTime {
    int Year = 1970;
    unsigned Month = 1;
    unsigned Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    // Any precision: stored dates are whole seconds, and years far from now would overflow the
    // system clock's nanoseconds.
    template <class Duration>
    static UtcTime Of(std::chrono::sys_time<Duration> moment) {
        using namespace std::chrono;
        const auto milliseconds = floor<std::chrono::milliseconds>(moment);
        const auto day = floor<days>(milliseconds);
        const year_month_day date{day};
        const hh_mm_ss time{milliseconds - day};
        return {static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count())};
    }
    static UtcTime Now() { return Of(std::chrono::system_clock::now()); }
};

}  // namespace engine
