/*
 * Opens the window, renderer and sound, and connects SDL's events to the engine. In each frame
 * PumpEvents passes the queue through Handle, which feeds Input and the pause state, and then
 * refreshes Screen; NextFrameDelta stamps the frame's start, and EndFrame presents and sleeps
 * relative to that stamp. Pointer positions reach the game in renderer pixels, whatever units SDL
 * reports. The constructor also installs global hooks and the current audio device, which the
 * destructor withdraws before tearing anything down.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/LogException.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A frame longer than this (a breakpoint, a stall) counts as this long, so the game does not jump.
constexpr float MaxFrameDelta = 0.25f;

// Android's back button is reported as Escape, so the game handles both with one key name.
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "Escape";
    return SDL_GetKeyName(key);
}

// The device's preferred locales, first preferred first, as "ru_RU" or "ru". A phone sets no LANG:
// this is where its language comes from.
std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // The list ends at an entry without a language; a null list gives an empty result.
    for (const SDL_Locale* locale = list; locale && locale->language; ++locale)
        locales.push_back(std::string(locale->language) + (locale->country ? std::string("_") + locale->country : ""));
    SDL_free(list);
    return locales;
}

// SDL falls back to a window without a screen when it finds no display; one asked for by name
// (SDL_VIDEODRIVER=offscreen) is a deliberate choice.
bool HasDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (asked && *asked) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

SdlPlatform::SdlPlatform(int width, int height, bool fullscreen) {
    // Touch and mouse are read apart, so neither is echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError() +
                                 " (--headless runs without a display)");
    // Checked after the start of video, because only then is it known which driver SDL settled on.
    if (!HasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("No display to open the window on: start with --headless to run without one.");
    }
    if (auto language = SystemInfo::LanguageOf(PreferredLocales())) SystemInfo::SetLanguage(*language);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow("Thornvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window, 480, 270);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without a usable accelerated renderer the game still runs, drawn by the processor.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        throw std::runtime_error(std::string("Cannot create the renderer: ") + SDL_GetError());
    }
    _device = std::make_unique<SdlRenderDevice>(_renderer);
    // SDL allocates the path, so it is freed here once DataFolder has been given it. On failure
    // the data folder is left as it was.
    if (char* prefs = SDL_GetPrefPath("", "thornvale")) {
        DataFolder::Set(prefs);
        SDL_free(prefs);
    }
    // Sound is optional: when the device's constructor throws, _audio stays null and the game goes
    // on without it.
    try {
        _audio = std::make_unique<SdlAudioDevice>();
        AudioDevice::SetCurrent(_audio.get());
    } catch (const std::exception& error) {
        Log::Warning(std::string("No sound: ") + error.what());
    }
    Application::UrlOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    };
    // SDL starts a desktop with text input on; it is on only while a field asks (a phone would
    // otherwise show its keyboard).
    SDL_StopTextInput();
    Input::TextInputSwitch = [](bool on, Rect area) {
        if (!on) {
            SDL_StopTextInput();
            return;
        }
        // SDL wants the text area in window units, so pixels are divided by the scale: at a scale
        // of 2, x = 300 becomes 150. A scale that is not positive counts as 1, avoiding a division
        // by zero.
        const float scale = Screen::DpiScale > 0 ? Screen::DpiScale : 1;
        SDL_Rect rect{int(area.x / scale), int(area.y / scale), int(area.width / scale), int(area.height / scale)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    };
    // Needs both the window and the renderer, and gives Screen its size before the first frame.
    UpdateScreen();
    // Starts the clock last, so the time spent opening everything is not part of the first frame.
    _frameStart = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    // The hooks are cleared first, so nothing calls into SDL through them once it is shut down.
    Application::UrlOpener = nullptr;
    Input::TextInputSwitch = nullptr;
    // Withdrawn as the current device before it is destroyed, so no dangling pointer remains
    // there.
    if (_audio) AudioDevice::SetCurrent(nullptr);
    _audio.reset();
    // The device works through the renderer and the renderer belongs to the window, which fixes
    // this order.
    _device.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::UpdateScreen() {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // An empty output leaves the last size in place, so code dividing by Screen's size does not
    // meet a zero from here.
    if (width <= 0 || height <= 0) return;
    Screen::Width = width;
    Screen::Height = height;
    // Pixels per window unit: a window 1280 wide with an output 2560 wide gives 2.
    Screen::DpiScale = windowWidth > 0 ? float(width) / float(windowWidth) : 1;
}

// False means quit. While paused it sleeps up to 100 ms for an event; the wait takes that event
// off the queue, so it must be handled there before the rest is polled.
bool SdlPlatform::PumpEvents() {
    SDL_Event event;
    // In the background nothing is drawn: wait for events instead of spinning.
    if (_paused && SDL_WaitEventTimeout(&event, 100) && !Handle(event)) return false;
    while (SDL_PollEvent(&event))
        if (!Handle(event)) return false;
    // After the events, so a resize among them is in effect for the coming frame.
    UpdateScreen();
    return true;
}

// Minimizing and going to the background can both report the same change, so a repeated state is
// dropped and listeners hear of each change once. The flag is set before they run, and an
// exception from them is logged instead of breaking the event loop.
void SdlPlatform::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    try {
        Application::OnPause.Invoke(paused);
    } catch (...) {
        LogException(std::current_exception(), "Application::OnPause");
    }
}

// Gives the finger the lowest pointer id not in use. With ids 0 and 1 held, lifting the first lets
// the next finger take 0 again, so ids stay small however large SDL's finger ids are.
int SdlPlatform::AssignPointer(std::int64_t finger) {
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& held) { return held.second == id; })) ++id;
    _fingers[finger] = id;
    return id;
}

bool SdlPlatform::Handle(const SDL_Event& event) {
    const float scale = Screen::DpiScale;
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        // The graphics device has lost texture contents, so they must be restored before the next
        // drawing.
        case SDL_RENDER_DEVICE_RESET: _device->RestoreTextures(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events made from touches are ignored: the finger cases already deliver them.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            PointerEvent pointer;
            pointer.Phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
            pointer.Button = event.button.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
            // Mouse positions come in window units; the scale turns them into the pixels Screen is
            // measured in.
            pointer.Position = {event.button.x * scale, event.button.y * scale};
            Input::PushPointer(pointer);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::PushPointer(
                {PointerPhase::Move, 0, PointerButton::Primary, {event.motion.x * scale, event.motion.y * scale}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as 0..1 of the window.
            const Vector2 position{event.tfinger.x * float(Screen::Width), event.tfinger.y * float(Screen::Height)};
            auto held = _fingers.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A second press of a finger already held keeps its id instead of taking another.
                const int id = held != _fingers.end() ? held->second : AssignPointer(event.tfinger.fingerId);
                Input::PushPointer({PointerPhase::Down, id, PointerButton::Primary, position});
            } else if (held != _fingers.end()) {
                const bool up = event.type == SDL_FINGERUP;
                Input::PushPointer(
                    {up ? PointerPhase::Up : PointerPhase::Move, held->second, PointerButton::Primary, position});
                // Erased only after the push, which still reads the id from this entry.
                if (up) _fingers.erase(held);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (Input::TextInputActive()) Input::PushText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (Input::TextInputActive()) Input::SetComposition(event.edit.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys held down repeat in SDL; only the real press and release are passed on.
            if (event.key.repeat) break;
            Input::PushKey({KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            break;
        default: break;
    }
    return true;
}

// Call once per frame: it returns the time since the last call and restarts the clock that
// EndFrame measures from. A stall of 3 seconds is returned as 0.25.
float SdlPlatform::NextFrameDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Subtracted as integers first, since a large counter value would lose precision as a float.
    const float delta = float(double(now - _frameStart) / double(SDL_GetPerformanceFrequency()));
    _frameStart = now;
    return std::min(delta, MaxFrameDelta);
}

void SdlPlatform::EndFrame(bool drawn) {
    if (drawn && !_paused) _device->Present();
    // A target of zero or less means no limit here, leaving the pace to vsync where the renderer
    // has it.
    if (Time::TargetFrameRate <= 0) return;
    const double period = 1.0 / Time::TargetFrameRate;
    const double spent = double(SDL_GetPerformanceCounter() - _frameStart) / double(SDL_GetPerformanceFrequency());
    // Sleeps for what is left of the frame, cut to whole milliseconds: at 60 frames per second
    // with 10 ms spent, 6.67 ms remain and 6 are requested. Any wait inside Present already counts
    // as spent.
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
}

}  // namespace engine
