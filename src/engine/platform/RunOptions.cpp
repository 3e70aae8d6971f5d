/*
 * Turns the argument list into a RunOptions in one pass from left to right. Parse takes a flag
 * from the Arguments cursor, and the branch for that flag takes the values it needs, so a value is
 * not looked at as a flag. Numbers go through ParseNumber, and the callers add their own ranges.
 * Whatever fails throws UsageError, so a caller gets a complete set of options or none.
 */
#include "engine/platform/RunOptions.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12abc" gives 12 with stop
    // short of the end and is refused here. Out-of-range numbers arrive as an error.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& arguments) : _arguments(arguments) {}

    bool Done() const { return _next >= _arguments.size(); }
    // Has no bounds check, so Done() must be false first. The reference points into the caller's
    // list and stays valid while the flag's values are taken.
    const std::string& Flag() { return _arguments[_next++]; }
    const std::string& Value(const std::string& flag) {
        // An empty argument counts as missing, but one that looks like a flag is taken as it is:
        // "--scene --dev" names the scene "--dev".
        if (Done() || _arguments[_next].empty()) throw UsageError(flag + " needs a value");
        return _arguments[_next++];
    }

private:
    const std::vector<std::string>& _arguments;
    std::size_t _next = 0;
};

double PositiveSeconds(const std::string& flag, const std::string& text) {
    auto value = ParseNumber<double>(text);
    // from_chars also reads "inf" and "nan" as doubles, hence the finite check.
    if (!value || !std::isfinite(*value) || *value <= 0) throw UsageError(flag + " needs a number of seconds above 0");
    return *value;
}

void ParseSize(const std::string& text, RunOptions& options) {
    const auto x = text.find('x');
    // "1280x720" splits into "1280" and "720". A second "x" stays in the height's text, so "1x2x3"
    // fails there. Both sides are checked before either is stored.
    const auto width = x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384)
        throw UsageError("--size needs WIDTHxHEIGHT in pixels, such as 1280x720");
    options.Width = *width;
    options.Height = *height;
}

}  // namespace

RunOptions RunOptions::Parse(const std::vector<std::string>& list) {
    RunOptions options;
    Arguments arguments(list);
    while (!arguments.Done()) {
        const std::string& flag = arguments.Flag();
        if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--state-out") {
            options.StateOut = arguments.Value(flag);
        } else if (flag == "--dev") {
            options.Dev = true;
        } else if (flag == "--fullscreen") {
            options.Fullscreen = true;
        } else if (flag == "--frame-stats") {
            options.FrameStats = true;
        } else if (flag == "--help" || flag == "-h") {
            options.Help = true;
        } else if (flag == "--frames") {
            auto frames = ParseNumber<std::int64_t>(arguments.Value(flag));
            if (!frames || *frames < 1) throw UsageError("--frames needs a whole number above 0");
            options.Frames = *frames;
        } else if (flag == "--seconds") {
            options.Seconds = PositiveSeconds(flag, arguments.Value(flag));
        } else if (flag == "--input") {
            options.InputFile = arguments.Value(flag);
        } else if (flag == "--screenshot") {
            options.Screenshot = arguments.Value(flag);
        } else if (flag == "--screenshot-every") {
            // The two values are taken in the order they are typed: "--screenshot-every 0.5 shots"
            // stores 0.5, then "shots".
            options.ScreenshotEvery = PositiveSeconds(flag, arguments.Value(flag));
            options.ScreenshotDir = arguments.Value(flag);
        } else if (flag == "--seed") {
            auto seed = ParseNumber<std::uint64_t>(arguments.Value(flag));
            if (!seed) throw UsageError("--seed needs a whole number from 0");
            options.Seed = *seed;
        } else if (flag == "--size") {
            ParseSize(arguments.Value(flag), options);
        } else if (flag == "--data-dir") {
            options.DataDir = arguments.Value(flag);
        } else if (flag == "--scene") {
            options.Scene = arguments.Value(flag);
        } else {
            throw UsageError("unknown option " + flag);
        }
    }
    return options;
}

std::string RunOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--seconds S] [--input FILE] [--screenshot FILE]"
           " [--screenshot-every S DIR] [--seed N] [--size WxH] [--data-dir DIR] [--scene NAME] [--fullscreen] [--dev]"
           " [--state-out FILE] [--frame-stats]";
}

}  // namespace engine
