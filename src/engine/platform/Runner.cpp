/*
 * Takes a game from its command line to an exit status. Main parses the flags, Run prepares the
 * shared state, the platform and the fonts, and Loop advances the scenes frame by frame. Loop and
 * the render stage it adds talk through two members: _drawThisFrame is decided before
 * scenes.Frame, and the stage sets _drawn once it has drawn. Pictures are read from the device
 * after that and before EndFrame. A failed picture or state file does not stop the run; it only
 * turns the status into 1.
 */
#include "engine/platform/Runner.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlFontEngine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/services/CryptoRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Sums of many fixed steps fall a hair short of the round figure they stand for.
constexpr double TimeSlack = 1e-6;

}  // namespace

int Runner::Main(int argc, char** argv, const Setup& setup, const std::string& firstScene) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "thornvale";
    RunOptions options;
    try {
        // The min skips the program's name, yet leaves an empty range when argc is 0.
        options = RunOptions::Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), error.what(), RunOptions::Usage(program).c_str());
        return 2;
    }
    // Looked at only once the whole line has parsed, so "--help --bogus" is still a usage error.
    if (options.Help) {
        std::printf("%s\n", RunOptions::Usage(program).c_str());
        return 0;
    }
    return Runner(std::move(options), setup, firstScene).Run();
}

Runner::Runner(RunOptions options, Setup setup, std::string firstScene)
    : _options(std::move(options)), _setup(std::move(setup)), _firstScene(std::move(firstScene)) {
    // Passes the member, as the parameter has been moved from by now. The options are current
    // before Run, so the game's setup can already read them.
    RunOptions::SetCurrent(_options);
}

int Runner::Run() {
    StderrLogListener log;
    // Which tree the game reads, as an install and the source tree both hold one.
    Log::Info("Assets: " + Resources::Root().string());
    Time::Reset();
    Input::Reset();
    Application::Reset();
    // Seeded before the setup and the first scene, so their random draws repeat too. Random takes
    // only the low 32 bits: 4294967297 seeds it with 1, while CryptoRandom gets the full number.
    if (_options.Seed) {
        Random::InitState(static_cast<std::uint32_t>(*_options.Seed));
        CryptoRandom::Seed(*_options.Seed);
    }

    // Checked before the platform exists, so a bad folder ends the run without opening a window.
    if (!PrepareScreenshotFolders()) return 1;

    std::optional<ScriptedInput> script;
    std::unique_ptr<Platform> platform;
    // Declared after the platform, so the fonts are destroyed before it on every way out.
    std::unique_ptr<SdlFontEngine> fonts;
    try {
        if (!_options.InputFile.empty()) script = ScriptedInput::Load(_options.InputFile);
        if (_options.Headless) platform = std::make_unique<HeadlessPlatform>(_options.Width, _options.Height);
        else platform = std::make_unique<SdlPlatform>(_options.Width, _options.Height, _options.Fullscreen);
        fonts = std::make_unique<SdlFontEngine>(SdlFontEngine::FindFonts());
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
    if (!_options.DataDir.empty()) DataFolder::Set(_options.DataDir);

    // Both are plain pointers to objects this function owns. They are set before Loop, which runs
    // the game's code, and cleared before the owners go.
    RenderDevice::Current = &platform->Device();
    FontEngine::Current = fonts.get();
    const int status = Loop(*platform, script);
    // Needs the device to be current and alive still; Loop has already destroyed the scenes by
    // now.
    TextureCache::Clear();
    FontEngine::Current = nullptr;
    RenderDevice::Current = nullptr;
    return status;
}

void Runner::Record(const Scene& scene) {
    _list.Clear();
    SceneRenderer::Record(scene, _list);
    CanvasRenderer::Record(scene, _list);
}

bool Runner::PrepareScreenshotFolders() const {
    std::error_code error;
    // A mistyped folder for the one picture is a mistake to report, not a tree of folders to make
    // wherever the path points.
    const auto folder = std::filesystem::path(_options.Screenshot).parent_path();
    // A bare name such as "shot.png" has an empty parent path and goes to the working folder, so
    // there is nothing to check. An empty option passes the same way.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        Log::Error("Cannot write the screenshot " + _options.Screenshot + ": the folder " + folder.string() +
                   " does not exist.");
        return false;
    }
    // create_directories also returns false when the folder is already there; only false together
    // with an error code is a failure.
    if (_options.ScreenshotEvery && !std::filesystem::create_directories(_options.ScreenshotDir, error) && error) {
        Log::Error("Cannot make the screenshot folder " + _options.ScreenshotDir + ": " + error.message());
        return false;
    }
    return true;
}

// Works on its own copy of the image. With four bytes a pixel, the alpha values sit at 3, 7, 11
// and so on.
bool Runner::Save(Bitmap pixels, const std::string& path) const {
    // The screen has no transparency, whatever the target's alpha channel kept.
    for (std::size_t i = 3; i < pixels.Pixels.size(); i += 4) pixels.Pixels[i] = 255;
    return PngFile::Write(pixels, path);
}

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.Name;
    for (auto* up = object.GetTransform().Parent(); up; up = up->Parent()) path = up->GetGameObject().Name + "/" + path;
    return path;
}

void AddUnique(Json& into, const std::string& path, Json value) {
    std::string key = path;
    // Siblings may share a name, and without a number the later one would overwrite the earlier. A
    // third "Map/Item" finds the plain path and "[1]" taken and gets "Map/Item[2]".
    for (int n = 1; into.contains(key); ++n) key = path + "[" + std::to_string(n) + "]";
    into[key] = std::move(value);
}

}  // namespace

bool Runner::WriteState(const Scene* scene) const {
    Json state{{"Scene", scene ? Json(scene->Name()) : Json(nullptr)}};
    Json texts = Json::object();
    Json buttons = Json::object();
    if (scene) {
        for (auto* text : scene->FindAll<Text>())
            if (text->GetGameObject().ActiveInHierarchy())
                AddUnique(texts, PathOf(text->GetGameObject()), text->GetText());
        for (auto* button : scene->FindAll<Button>())
            if (button->GetGameObject().ActiveInHierarchy())
                AddUnique(buttons, PathOf(button->GetGameObject()),
                          button->Interactable() && button->IsActiveAndEnabled());
    }
    // Called before the two lists are stored, so "Texts" and "Interactable" replace whatever the
    // game put under those names.
    if (ExtraState) ExtraState(state);
    state["Texts"] = texts;
    state["Interactable"] = buttons;
    std::ofstream file(_options.StateOut, std::ios::binary);
    file << DumpJson(state, 2) << '\n';
    if (file) return true;
    Log::Error("Cannot write the state to " + _options.StateOut);
    return false;
}

int Runner::Loop(Platform& platform, std::optional<ScriptedInput>& script) {
    // Declared here, so the scene's OnDestroy hooks run while the device and fonts still exist.
    SceneManager scenes;
    try {
        _setup(scenes);
    } catch (const std::exception& error) {
        Log::Error(std::string("Setting up the scenes failed: ") + error.what());
        return 1;
    }
    const std::string first = _options.Scene.empty() ? _firstScene : _options.Scene;
    if (!scenes.HasScene(first)) {
        Log::Error("Scene not found: " + first);
        return 2;
    }
    // Added after the setup, so it follows the game's own stages. It captures locals by reference,
    // which is sound because the scene manager holding it is a local of the same function.
    scenes.AddFrameStage("render", [this, &scenes, &platform] {
        if (!_drawThisFrame) return;
        Record(*scenes.ActiveScene());
        // The device's counter runs on, so the frame's share is a difference: 7 before and 9 after
        // the draw count as 2.
        const std::size_t readBacks = platform.Device().ReadBacks();
        platform.Device().Draw(_list);
        _drawn = true;
        if (_options.FrameStats)
            _stats.Add(scenes.ActiveScene()->Name(), FrameStats::Of(_list, Screen::Width, Screen::Height),
                       platform.Device().ReadBacks() - readBacks, SpriteAtlas::LoadedTextureBytes());
    });
    scenes.LoadScene(first);

    bool ok = true;
    bool lastShotTaken = false;
    std::int64_t frame = 0;
    double elapsed = 0;
    // The first picture is due after one full interval, not at time 0.
    double nextEvery = _options.ScreenshotEvery.value_or(0);
    while (platform.PumpEvents() && !Application::QuitRequested()) {
        const float delta = platform.NextFrameDelta();
        const double next = elapsed + static_cast<double>(delta);
        // Both limits look at the end of the coming frame, so the last frame is known before it
        // runs and can be drawn for its picture. With --frames 1 the first frame already counts as
        // last; with both limits set, the earlier one ends the run.
        const bool last = (_options.Frames && frame + 1 >= *_options.Frames) ||
                          (_options.Seconds && next + TimeSlack >= *_options.Seconds);
        const bool every = _options.ScreenshotEvery && next + TimeSlack >= nextEvery;
        const bool shootLast = last && !_options.Screenshot.empty();
        // Must be decided before scenes.Frame, since the render stage reads it during that call.
        _drawThisFrame = platform.DrawsEveryFrame() || every || shootLast || _options.FrameStats;
        _drawn = false;

        if (script) {
            try {
                // Runs after PumpEvents and before the scenes advance, so the frame sees each
                // event due by its end.
                script->Pump(next, scenes.ActiveScene());
            } catch (const ScriptError& error) {
                Log::Error(error.what());
                ok = false;
                // Leaves only the loop: the last picture and the state file are still written, and
                // the status is 1.
                break;
            }
        }
        scenes.Frame(delta);
        elapsed = next;
        ++frame;

        // The next mark moves past this frame even if nothing was drawn, so a picture is skipped
        // rather than delayed. A long frame gives one picture: with an interval of 0.1, a first
        // frame of 0.25 s moves the mark from 0.1 to 0.3.
        if (every) {
            if (_drawn) {
                char name[32];
                std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(Time::FrameCount()));
                ok &= Save(platform.Device().ReadPixels(),
                           (std::filesystem::path(_options.ScreenshotDir) / name).string());
            }
            while (next + TimeSlack >= nextEvery) nextEvery += *_options.ScreenshotEvery;
        }
        if (shootLast && _drawn) {
            ok &= Save(platform.Device().ReadPixels(), _options.Screenshot);
            lastShotTaken = true;
        }
        platform.EndFrame(_drawn);
        if (last) break;
    }

    // The run ended before a frame could be kept (the game quit, the window closed, or the scene was
    // still loading): the scene as it stands now is the last frame.
    if (!_options.Screenshot.empty() && !lastShotTaken) {
        // Without an active scene the list stays empty, and a picture of nothing drawn is saved.
        _list.Clear();
        if (const Scene* scene = scenes.ActiveScene()) Record(*scene);
        ok &= Save(platform.Device().DrawToBitmap(_list, Screen::Width, Screen::Height), _options.Screenshot);
    }
    if (!_options.StateOut.empty()) ok &= WriteState(scenes.ActiveScene());
    if (_options.FrameStats) std::printf("%s", _stats.Text().c_str());
    return ok ? 0 : 1;
}

}  // namespace engine
