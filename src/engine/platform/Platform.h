#pragma once
// What the frame loop needs from where it runs: a window with real time and events, or the headless
// backend with a fixed step and no window.

#include "engine/render/RenderDevice.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    // Reads the waiting events into Input and the application state and updates Screen; false once
    // the user closed the window.
    virtual bool PumpEvents() = 0;
    // Seconds the coming frame lasts.
    virtual float NextFrameDelta() = 0;
    // A window shows every frame; headless, only the frames a screenshot keeps are drawn.
    virtual bool DrawsEveryFrame() const = 0;
    virtual RenderDevice& Device() = 0;
    // Shows the frame if one was drawn, then waits as the frame-rate target asks.
    virtual void EndFrame(bool drawn) = 0;
};

}  // namespace engine
