#pragma once
// The game without a window or an audio device: an offscreen software renderer of the given size,
// frames of Time::FixedStep one after another as fast as the machine goes, and no events but the
// scripted ones. Nothing here reads a clock, so a run is the same every time.

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlRenderDevice.h"

struct SDL_Surface;

namespace engine {

class HeadlessPlatform : public Platform {
public:
    // Throws std::runtime_error when the offscreen target cannot be made.
    HeadlessPlatform(int width, int height);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool PumpEvents() override { return true; }
    float NextFrameDelta() override;
    bool DrawsEveryFrame() const override { return false; }
    RenderDevice& Device() override { return *_device; }
    void EndFrame(bool /*drawn*/) override {}

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> _device;
};

}  // namespace engine
