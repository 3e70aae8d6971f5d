#pragma once
// What --frame-stats prints when a run ends: for each scene, the frames drawn, their rate on the
// wall clock (the first frame after a load left out, it pays for the load), and the mean and the
// worst of what a frame cost (FrameStats) with the frames read back from the device while drawing,
// and the most texture memory its loaded atlases held.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

#include "engine/render/FrameStats.h"

namespace engine {

class FrameStatsReport {
public:
    // After each frame drawn, with the reads back of the device the frame's drawing made and the bytes
    // of the atlases loaded.
    void Add(const std::string& scene, const FrameStats& stats, std::size_t readBacks, std::size_t atlasBytes);
    // A line per scene, in the order of their names.
    std::string Text() const;

private:
    struct Totals {
        std::size_t Frames = 0;
        std::size_t TimedFrames = 0;
        double Seconds = 0;
        std::size_t DrawCalls = 0;
        std::size_t MostDrawCalls = 0;
        std::size_t Triangles = 0;
        std::size_t MostTriangles = 0;
        double Overdraw = 0;
        double MostOverdraw = 0;
        std::size_t ReadBacks = 0;
        std::size_t MostAtlasBytes = 0;
    };

    std::map<std::string, Totals> _scenes;
    std::string _lastScene;
    std::chrono::steady_clock::time_point _last;
};

}  // namespace engine
