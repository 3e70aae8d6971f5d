#pragma once
// What the command line of a game executable asks of a run (both modes share the flags):
//   --headless               no window, no audio device, fixed step, as fast as possible (without
//                            it a run needs a display)
//   --frames N / --seconds S stop after N frames or S seconds of run time
//   --input FILE             scripted pointer and key events (see ScriptedInput)
//   --screenshot FILE        PNG of the last frame (into a folder that exists)
//   --screenshot-every S DIR a PNG every S seconds of run time into DIR (made when missing)
//   --seed N                 seeds every random source, so a run is repeatable
//   --size WxH               window (or offscreen target) size in pixels
//   --data-dir DIR           the persistent data folder
//   --scene NAME             the scene to start in
//   --fullscreen             the window covers the screen
//   --dev                    the developer controls show (as they do in a debug build)
//   --state-out FILE         at exit, the scene, its active texts and its buttons as JSON (see Runner)
//   --frame-stats            prints what the frames cost per scene when the run ends (headless,
//                            every frame is then drawn)
//   --help                   the usage line on standard output

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A flag that is unknown, lacks its value or has a bad one; the message names it.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct RunOptions {
    bool Headless = false;
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds;
    std::string InputFile;
    std::string Screenshot;
    std::optional<double> ScreenshotEvery;
    std::string ScreenshotDir;
    std::optional<std::uint64_t> Seed;
    int Width = 1280;
    int Height = 720;
    std::string DataDir;
    std::string Scene;
    bool Fullscreen = false;
    bool Dev = false;
    std::string StateOut;
    bool Help = false;
    bool FrameStats = false;

    // The arguments after the program's name. Throws UsageError.
    static RunOptions Parse(const std::vector<std::string>& arguments);
    // The options of the run going on (defaults before a run starts); the runner sets them.
    static const RunOptions& Current() { return _current; }
    static void SetCurrent(RunOptions options) { _current = std::move(options); }
    // One line: "usage: PROGRAM [--headless] …".
    static std::string Usage(const std::string& program);

private:
    static RunOptions _current;
};

inline RunOptions RunOptions::_current;

}  // namespace engine
