/*
 * Gathers the cost of drawn frames by scene and turns it into text. Add keeps sums for the means
 * and maxima for the worst cases, and measures time from one call to the next; Text only reads
 * them, so it may be called at any point.
 */
#include "engine/platform/FrameStatsReport.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameStatsReport::Add(const std::string& scene, const FrameStats& stats, std::size_t readBacks,
                           std::size_t atlasBytes) {
    const auto now = std::chrono::steady_clock::now();
    Totals& totals = _scenes[scene];
    // An interval counts only between two frames of the same scene. For the frames A, A, B, A,
    // scene A has three frames but one timed frame, because its return after B is left out as
    // well.
    if (scene == _lastScene) {
        totals.Seconds += std::chrono::duration<double>(now - _last).count();
        ++totals.TimedFrames;
    }
    _lastScene = scene;
    _last = now;
    ++totals.Frames;
    totals.DrawCalls += stats.DrawCalls;
    totals.MostDrawCalls = std::max(totals.MostDrawCalls, stats.DrawCalls);
    totals.Triangles += stats.Triangles;
    totals.MostTriangles = std::max(totals.MostTriangles, stats.Triangles);
    totals.Overdraw += stats.Overdraw;
    totals.MostOverdraw = std::max(totals.MostOverdraw, stats.Overdraw);
    totals.ReadBacks += readBacks;
    totals.MostAtlasBytes = std::max(totals.MostAtlasBytes, atlasBytes);
}

std::string FrameStatsReport::Text() const {
    std::string text;
    for (const auto& [scene, totals] : _scenes) {
        const double frames = double(std::max<std::size_t>(totals.Frames, 1));
        // A scene without a timed interval shows 0 instead of dividing by zero; 120 timed frames
        // in 2 seconds give 60.
        const double rate = totals.Seconds > 0 ? double(totals.TimedFrames) / totals.Seconds : 0;
        char line[320];
        std::snprintf(line, sizeof line,
                      "frame stats %s: %zu frames, %.1f fps, draw calls %.1f (most %zu), triangles %.0f (most %zu), "
                      "overdraw %.2fx (most %.2fx), read-backs %zu, atlases %.1f MB\n",
                      scene.c_str(), totals.Frames, rate, double(totals.DrawCalls) / frames, totals.MostDrawCalls,
                      double(totals.Triangles) / frames, totals.MostTriangles, totals.Overdraw / frames,
                      totals.MostOverdraw, totals.ReadBacks, double(totals.MostAtlasBytes) / (1 << 20));
        text += line;
    }
    return text;
}

}  // namespace engine
