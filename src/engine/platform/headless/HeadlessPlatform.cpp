/*
 * Sets up software rendering into a memory surface and publishes its size through Screen. The
 * surface comes first, the renderer draws into it, and the device wraps the renderer, so teardown
 * runs in the opposite order.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(int width, int height) {
    // Whatever else starts SDL (the audio) must not look for a display or a sound card.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The final 0 means "do not overwrite": a driver already named in the environment wins over
    // the dummy one.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("Cannot make the offscreen target: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    }
    _device = std::make_unique<SdlRenderDevice>(_renderer);
    Screen::Width = width;
    Screen::Height = height;
    Screen::DpiScale = 1;
}

HeadlessPlatform::~HeadlessPlatform() {
    _device.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

float HeadlessPlatform::NextFrameDelta() { return Time::FixedStep; }

}  // namespace engine
