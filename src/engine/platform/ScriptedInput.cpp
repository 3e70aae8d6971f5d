/*
 * Replays a script of input events against the run's clock. Parse turns each line into an Entry
 * through ReadEntry and sorts them by time; Pump, called once a frame, walks them with _next and
 * pushes what is due into Input. Taps, presses and keys without a state push their down at once
 * and leave the up in _releases for the next call. A press also looks up its control in the scene
 * through PressPoint, and while that finds no point it holds the walk, so later events come late
 * rather than out of order.
 */
#include "engine/platform/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

using ScriptJson = nlohmann::json;

Vector2 ReadPosition(const ScriptJson& value, const std::string& member) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error("\"" + member + "\" needs [x, y] in pixels");
    return {value[0].get<float>(), value[1].get<float>()};
}

// Throws plain errors without a position; Parse catches them and adds the line number.
ScriptedInput::Entry ReadEntry(const ScriptJson& line) {
    if (!line.is_object()) throw std::runtime_error("expected an object");
    ScriptedInput::Entry entry;
    // The contains test has to come first, because reading a missing member of a const JSON object
    // with [] is undefined.
    if (!line.contains("t") || !line["t"].is_number() || !std::isfinite(line["t"].get<double>()) ||
        line["t"].get<double>() < 0)
        throw std::runtime_error("\"t\" needs a time in seconds from 0");
    entry.Time = line["t"].get<double>();

    static constexpr const char* Kinds[] = {"down", "up", "move", "tap", "key", "press"};
    const char* kind = nullptr;
    for (const char* candidate : Kinds)
        if (line.contains(candidate)) {
            // A line holds exactly one kind; one with both "down" and "up" is refused, and the
            // message names the two.
            if (kind) throw std::runtime_error(std::string("both \"") + kind + "\" and \"" + candidate + "\"");
            kind = candidate;
        }
    if (!kind) throw std::runtime_error("expected one of \"down\", \"up\", \"move\", \"tap\", \"key\" or \"press\"");
    const std::string name = kind;
    if (name == "press") {
        for (const auto& [member, value] : line.items())
            if (member != "t" && member != "press") throw std::runtime_error("unexpected member \"" + member + "\"");
        if (!line["press"].is_string() || line["press"].get<std::string>().empty())
            throw std::runtime_error("\"press\" needs the path of a control");
        entry.Press = line["press"].get<std::string>();
        entry.ReleaseNextFrame = true;
        return entry;
    }

    for (const auto& [member, value] : line.items()) {
        // "state" belongs to keys and "finger" to pointer events. A misspelt member is an error
        // instead of being ignored.
        const bool known = member == "t" || member == name || (name == "key" ? member == "state" : member == "finger");
        if (!known) throw std::runtime_error("unexpected member \"" + member + "\"");
    }

    if (name == "key") {
        if (!line["key"].is_string() || line["key"].get<std::string>().empty())
            throw std::runtime_error("\"key\" needs a key name");
        KeyEvent key{line["key"].get<std::string>(), true};
        if (line.contains("state")) {
            const ScriptJson& state = line["state"];
            // A value of another type, such as a number, equals neither string and so fails here
            // as well.
            if (state != "down" && state != "up") throw std::runtime_error("\"state\" is \"down\" or \"up\"");
            key.Down = state == "down";
        } else {
            entry.ReleaseNextFrame = true;
        }
        entry.Event = key;
        return entry;
    }

    PointerEvent pointer;
    pointer.Position = ReadPosition(line[name], name);
    if (line.contains("finger")) {
        const ScriptJson& finger = line["finger"];
        // The upper limit of 1000 keeps the later conversion to int in range.
        if (!finger.is_number_integer() || finger.get<std::int64_t>() < 0 || finger.get<std::int64_t>() > 1000)
            throw std::runtime_error("\"finger\" needs a whole number from 0");
        pointer.PointerId = finger.get<int>();
    }
    // A tap falls through to Down; Pump makes its Up from ReleaseNextFrame.
    pointer.Phase = name == "up" ? PointerPhase::Up : name == "move" ? PointerPhase::Move : PointerPhase::Down;
    entry.ReleaseNextFrame = name == "tap";
    entry.Event = pointer;
    return entry;
}

}  // namespace

ScriptedInput ScriptedInput::Parse(std::string_view text) {
    ScriptedInput script;
    int number = 0;
    std::size_t start = 0;
    // The <= lets empty text and a final newline produce one last empty line, which is skipped
    // below. After the last line, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Blank lines are counted before they are skipped, so the number in an error matches the
        // file's own.
        ++number;
        start = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        try {
            script._entries.push_back(ReadEntry(ScriptJson::parse(std::string(line))));
        } catch (const std::exception& error) {
            throw ScriptError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // Lines may stand in any order in the file, but Pump stops at the first entry that is not due
    // and so relies on this sort. It is stable to keep the file's order for equal times.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Time < b.Time; });
    return script;
}

ScriptedInput ScriptedInput::Load(const std::filesystem::path& path) {
    auto text = ReadFileText(path);
    if (!text) throw ScriptError(path.string() + ": cannot be read");
    try {
        return Parse(*text);
    } catch (const ScriptError& error) {
        throw ScriptError(path.string() + ", " + error.what());
    }
}

namespace {

// Whether the object's name is the path's last and the earlier names are its ancestors, in order.
bool Matches(const GameObject& object, const std::vector<std::string>& names) {
    // The names hold at least one entry, since PressPoint's split adds one even for a path without
    // "/".
    if (object.Name != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (auto* up = object.GetTransform().Parent(); up && wanted != names.rend(); up = up->Parent())
        if (up->GetGameObject().Name == *wanted) ++wanted;
    return wanted == names.rend();
}

// The window pixel to tap the press's control at, once it can take the tap.
std::optional<Vector2> PressPoint(const Scene& scene, const std::string& path) {
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const auto end = path.find('/', start);
        // For the last name end is npos, and the huge count that results is cut to the rest of the
        // string.
        names.push_back(path.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const Selectable* found = nullptr;
    for (const auto* control : scene.FindAll<Selectable>()) {
        if (!control->GetGameObject().ActiveInHierarchy() || !Matches(control->GetGameObject(), names)) continue;
        // Only active objects count, but a control that cannot be pressed right now counts too, so
        // two matches are an error even when just one would take the tap.
        if (found) throw ScriptError("press \"" + path + "\": two controls match");
        found = control;
    }
    // No value means "not yet", and Pump asks again on its next call.
    if (!found || !found->Interactable() || !found->IsActiveAndEnabled()) return std::nullopt;
    const auto* rect = found->GetGameObject().GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Rect area = rect->ScreenRect();
    // An area from x 100 with width 40 is tapped at x 120. The raycast may hit a child, such as a
    // label inside the button, so the loop after it climbs from the hit object through its parents
    // until it meets the control.
    const Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Under an overlay, or behind another control, the tap would not reach it.
    for (auto* hit = EventSystem::Raycast(scene, centre); hit;
         hit = hit->GetTransform().Parent() ? &hit->GetTransform().Parent()->GetGameObject() : nullptr)
        if (hit == &found->GetGameObject()) return centre;
    return std::nullopt;
}

}  // namespace

void ScriptedInput::Pump(double time, const Scene* scene) {
    auto push = [](const std::variant<PointerEvent, KeyEvent>& event) {
        if (auto* pointer = std::get_if<PointerEvent>(&event)) Input::PushPointer(*pointer);
        else Input::PushKey(std::get<KeyEvent>(event));
    };
    // Last call's releases go first, so an earlier tap is let go before a new one at the same
    // place goes down. The exchange empties the list for the releases this call adds.
    for (const auto& release : std::exchange(_releases, {})) push(release);
    // A press acts on its release: the next one looks once that frame has run, at what it left.
    if (std::exchange(_pressReleasing, false)) return;
    // A little slack, so an event at 1.0 s is not a frame late when sixty steps of 1/60 sum to 0.9999.
    constexpr double Slack = 1e-6;
    for (; _next < _entries.size() && _entries[_next].Time <= time + Slack; ++_next) {
        Entry& entry = _entries[_next];
        if (!entry.Press.empty()) {
            // Without a scene a press waits just as it does for a missing control.
            auto point = scene ? PressPoint(*scene, entry.Press) : std::nullopt;
            if (!point) {
                // The wait counts from the first failed look, not from the entry's own time: first
                // tried at 10.0 s, the press fails once the time is past 15.0 s.
                if (!_pressDue) _pressDue = time;
                if (time - *_pressDue > PressWait)
                    throw ScriptError("press \"" + entry.Press + "\": no active, interactable control to press");
                // Leaves _next where it is, so this press is tried again and the entries after it
                // stay held back.
                return;
            }
            // Cleared so that the next press gets a full wait of its own.
            _pressDue.reset();
            PointerEvent down;
            down.Position = *point;
            down.Phase = PointerPhase::Down;
            // From here on the press is handled like a tap, by the same code.
            entry.Event = down;
        }
        push(entry.Event);
        const bool press = !entry.Press.empty();
        if (!entry.ReleaseNextFrame) continue;
        if (auto* pointer = std::get_if<PointerEvent>(&entry.Event)) {
            // A copy of the down, so the release has the same finger and position.
            PointerEvent up = *pointer;
            up.Phase = PointerPhase::Up;
            _releases.emplace_back(up);
        } else {
            KeyEvent up = std::get<KeyEvent>(entry.Event);
            up.Down = false;
            _releases.emplace_back(up);
        }
        // A press has the frame to itself: what it opens is there before the next one looks.
        if (press) {
            // The next call pushes the release and returns at once, so with the press in call 1
            // and its release in call 2, the next entry is looked at in call 3. The return skips
            // the loop's own step, hence the explicit increment; without it the same press would
            // be made again.
            _pressReleasing = true;
            ++_next;
            return;
        }
    }
}

}  // namespace engine
