#pragma once
// The game on a device: an SDL window (resizable, landscape 1280x720 by default, high-DPI aware,
// optionally fullscreen) with its renderer, and the events turned into the engine's input:
//   touch: several fingers; the first finger down while none is held is the primary pointer (0),
//          the others take the lowest free ids from 1;
//   mouse: pointer 0, the left button primary and the right one Secondary;
//   keys:  by SDL's name ("B", "E", "F1"), the back key of Android and Escape both as "Escape".
// Positions are drawable pixels (window points times Screen::DpiScale). Going to the background (or
// minimising) fires Application::OnPause(true), coming back OnPause(false). Frames are paced by
// vsync, and when Time::TargetFrameRate is set by sleeping out the rest of each frame. Sound goes to
// the SDL_mixer device while the platform lives (silence, with a warning, when there is no output).

#include <cstdint>
#include <map>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"

struct SDL_Window;
namespace engine {
class SdlAudioDevice;
}
union SDL_Event;

namespace engine {

class SdlPlatform : public Platform {
public:
    // Throws std::runtime_error when the window or its renderer cannot be made.
    SdlPlatform(int width, int height, bool fullscreen);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PumpEvents() override;
    float NextFrameDelta() override;
    bool DrawsEveryFrame() const override { return true; }
    RenderDevice& Device() override { return *_device; }
    void EndFrame(bool drawn) override;

private:
    // False for SDL_QUIT.
    bool Handle(const SDL_Event& event);
    void UpdateScreen();
    void SetPaused(bool paused);
    // A new finger's pointer id: the lowest one no held finger has.
    int AssignPointer(std::int64_t finger);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<SdlAudioDevice> _audio;
    std::map<std::int64_t, int> _fingers;
    bool _paused = false;
    std::uint64_t _frameStart = 0;
};

}  // namespace engine
