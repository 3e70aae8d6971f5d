#pragma once
// The frame loop every game executable runs, on a window or headless (see RunOptions for the
// flags). It installs the log on standard error, seeds the random sources, makes the platform, the
// render device and the fonts current, lets the game register its scenes, adds the render stage
// (the world, then the interface canvases) after the game's own stages, loads the first scene and
// runs frames until the game quits, the window closes, or the frames or seconds asked for are done.
// Headless, only the frames that a screenshot keeps are recorded and drawn.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameStatsReport.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RunOptions.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/render/DrawList.h"

namespace engine {

class Runner {
public:
    // Registers the game's scenes and its frame stages (tweens, animators), which run before the
    // render stage the runner adds after them.
    using Setup = std::function<void(SceneManager&)>;
    // What the game adds to the --state-out document (its open screens, say).
    static inline std::function<void(Json&)> ExtraState;

    // What main() returns: 0 when the run ended normally, 1 when it failed (the reason is logged),
    // 2 for a bad command line or an unknown scene (with the usage line on standard error).
    static int Main(int argc, char** argv, const Setup& setup, const std::string& firstScene);

    Runner(RunOptions options, Setup setup, std::string firstScene);
    int Run();

private:
    int Loop(Platform& platform, std::optional<ScriptedInput>& script);
    void Record(const Scene& scene);
    // Checks the folder of --screenshot exists and makes the one of --screenshot-every; false, with
    // the reason logged, when either fails.
    bool PrepareScreenshotFolders() const;
    // The frame just drawn written to a PNG file; false when it could not be.
    bool Save(Bitmap pixels, const std::string& path) const;
    // The --state-out document: {"Scene", "Texts": {path: text}, "Interactable": {path: bool}} with
    // the game's extras; paths are object names from the root joined by "/", a repeated one
    // numbered "[1]", "[2]", ... after the first.
    bool WriteState(const Scene* scene) const;

    RunOptions _options;
    Setup _setup;
    std::string _firstScene;
    DrawList _list;
    FrameStatsReport _stats;
    bool _drawThisFrame = false;
    bool _drawn = false;
};

}  // namespace engine
