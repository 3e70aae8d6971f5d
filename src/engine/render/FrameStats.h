#pragma once
// What a frame costs the renderer, counted from its draw list so the figures are the same on every
// machine: the draw calls (one per batch with triangles), the triangles, and the overdraw, the pixels
// the triangles cover (inside their clip and the screen, every layer counted) over the screen's
// pixels. A slow fill rate, as on a software driver or a low-end phone, pays for the overdraw.

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

struct FrameStats {
    std::size_t DrawCalls = 0;
    std::size_t Triangles = 0;
    double Overdraw = 0;

    static FrameStats Of(const DrawList& list, int width, int height);
};

}  // namespace engine
