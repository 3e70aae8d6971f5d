// The scripted input reader over arbitrary text, as a hand-written --input file may hold it: any
// text may be refused with a ScriptError naming its line; none may crash, and a script that was
// read plays out to its end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/platform/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScriptedInput script;
    try {
        script = engine::ScriptedInput::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::ScriptError& error) {
        if (std::string_view(error.what()).substr(0, 5) != "line ") {
            std::fprintf(stderr, "a script error that names no line: %s\n", error.what());
            std::abort();
        }
        return 0;
    }
    // Every event is due by the end of time; the releases owed follow in the next frame.
    for (int frame = 0; frame < 3 && !script.Finished(); ++frame) {
        engine::Input::BeginFrame();
        script.Pump(1e300);
    }
    if (!script.Finished()) {
        std::fprintf(stderr, "a script does not play out\n");
        std::abort();
    }
    engine::Input::Reset();
    return 0;
}
