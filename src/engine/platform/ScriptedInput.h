#pragma once
// Pointer and key events read from a JSON-lines file, one event per line, fed to Input as the run's
// clock reaches them. Times are seconds of run time (the unscaled clock, so a paused game can still
// be tapped) and positions are window pixels:
//   {"t":1.0,"down":[900,400]}   {"t":1.2,"up":[900,400]}   {"t":3,"move":[500,400]}
//   {"t":2,"tap":[900,400]}      a press and, one frame later, its release
//   {"t":4,"key":"B","state":"down"}   "state" is "down" or "up"; without it, down and up a frame later
//   {"t":5,"press":"Map/PlayButton"}  a tap at the centre of the button or toggle of the one active
//                                    object named PlayButton with an ancestor named Map (names
//                                    joined by "/", each an ancestor of the next, at any depth)
// A press waits, holding back the events after it, while its control is missing, inactive, not
// interactable or under something that takes the pointer, for up to PressWait seconds of run time;
// then, or when two objects match, it is a script error naming the path. Nothing after a press is
// made in the frame of its release, so the next press finds its control where that release left it.
// A pointer event's optional "finger" (a whole number from 0) is the touch pointer it moves; without
// it, the primary pointer (0). Blank lines are skipped. Events due in the same frame keep the file's
// order.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Scene;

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

    static constexpr double PressWait = 5;

    // Pushes the releases owed from the last call, then every event due by time; presses find their
    // controls in the scene. Throws ScriptError for a press that cannot be made.
    void Pump(double time, const Scene* scene = nullptr);
    bool Finished() const { return _next >= _entries.size() && _releases.empty(); }

    struct Entry {
        double Time = 0;
        std::variant<PointerEvent, KeyEvent> Event;
        // Taps and key presses: the release follows a frame later.
        bool ReleaseNextFrame = false;
        // A press of a control by its path; Event is then filled in when it is made.
        std::string Press;
    };

private:
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::vector<std::variant<PointerEvent, KeyEvent>> _releases;
    // A press's release is owed: nothing after it is made in the release's frame.
    bool _pressReleasing = false;
    // When the press now waiting first came due.
    std::optional<double> _pressDue;
};

}  // namespace engine
