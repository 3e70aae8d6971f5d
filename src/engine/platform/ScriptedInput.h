#pragma once
// Pointer and key events read from a JSON-lines file, one event per line, fed to Input as the run's
// clock reaches them. Times are seconds of run time (the unscaled clock, so a paused game can still
// be tapped) and positions are window pixels:
//   {"t":1.0,"down":[900,400]}   {"t":1.2,"up":[900,400]}   {"t":3,"move":[500,400]}
//   {"t":2,"tap":[900,400]}      a press and, one frame later, its release
//   {"t":4,"key":"B","state":"down"}   "state" is "down" or "up"; without it, down and up a frame later
// A pointer event's optional "finger" (a whole number from 0) is the touch pointer it moves; without
// it, the primary pointer (0). Blank lines are skipped. Events due in the same frame keep the file's
// order.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// A line that is not a valid event; the message starts with "line N: ".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedInput {
public:
    // Throws ScriptError.
    static ScriptedInput Parse(std::string_view text);
    // Throws ScriptError, its message starting with the file's name.
    static ScriptedInput Load(const std::filesystem::path& path);

    // Pushes the releases owed from the last call, then every event due by time.
    void Pump(double time);
    bool Finished() const { return _next >= _entries.size() && _releases.empty(); }

    struct Entry {
        double Time = 0;
        std::variant<PointerEvent, KeyEvent> Event;
        // Taps and key presses: the release follows a frame later.
        bool ReleaseNextFrame = false;
    };

private:
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::vector<std::variant<PointerEvent, KeyEvent>> _releases;
};

}  // namespace engine
