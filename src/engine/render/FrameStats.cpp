/*
 * Counts the batches and triangles of a draw list and measures how much of the screen they cover.
 * Of turns each batch's clip into bounds within the screen and passes its triangles to
 * CoveredArea, which trims them with ClipAgainst one edge at a time. The measure is geometric
 * area, not rasterised pixels, and colour plays no part, so a transparent triangle counts like an
 * opaque one.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Bounds {
    float Left, Top, Right, Bottom;
};

// The part of the polygon on the inner side of one edge of the bounds (Sutherland–Hodgman), for a
// coordinate (x or y) against a limit, keeping the side where the coordinate is below (or above) it.
void ClipAgainst(std::vector<Vector2>& polygon, std::vector<Vector2>& scratch, bool useX, float limit, bool keepBelow) {
    scratch.clear();
    const auto inside = [&](Vector2 p) {
        return keepBelow ? (useX ? p.x : p.y) <= limit : (useX ? p.x : p.y) >= limit;
    };
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        const bool inA = inside(a), inB = inside(b);
        if (inA) scratch.push_back(a);
        // The ends lie on different sides, so from and to differ and the division cannot be by
        // zero. Going from 2 to 6 against a limit of 5, t is 0.75.
        if (inA != inB) {
            const float from = useX ? a.x : a.y, to = useX ? b.x : b.y;
            const float t = (limit - from) / (to - from);
            scratch.push_back(a + (b - a) * t);
        }
    }
    polygon.swap(scratch);
}

double CoveredArea(Vector2 a, Vector2 b, Vector2 c, const Bounds& bounds) {
    // Kept per thread so the buffers' capacity is reused from triangle to triangle.
    thread_local std::vector<Vector2> polygon, scratch;
    polygon.assign({a, b, c});
    ClipAgainst(polygon, scratch, true, bounds.Left, false);
    ClipAgainst(polygon, scratch, true, bounds.Right, true);
    ClipAgainst(polygon, scratch, false, bounds.Top, false);
    ClipAgainst(polygon, scratch, false, bounds.Bottom, true);
    // Shoelace sum, with abs making the winding irrelevant: (0,0), (4,0), (0,4) sums to 16, area
    // 8. A polygon clipped to nothing gives 0.
    double area = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i)
        area += double(polygon[i].x) * double(polygon[(i + 1) % n].y) -
                double(polygon[(i + 1) % n].x) * double(polygon[i].y);
    return std::abs(area) * 0.5;
}

}  // namespace

FrameStats FrameStats::Of(const DrawList& list, int width, int height) {
    FrameStats stats;
    if (width <= 0 || height <= 0) return stats;
    double covered = 0;
    for (const auto& batch : list.Batches()) {
        if (batch.Vertices.empty() || batch.Indices.size() < 3) continue;
        Bounds bounds{0, 0, float(width), float(height)};
        if (batch.Clip) {
            if (batch.Clip->Width <= 0 || batch.Clip->Height <= 0) continue;
            // A clip wholly off screen leaves Left beyond Right (or Top beyond Bottom), which
            // clips every triangle to nothing.
            bounds = {std::max(0.0f, float(batch.Clip->X)), std::max(0.0f, float(batch.Clip->Y)),
                      std::min(float(width), float(batch.Clip->X + batch.Clip->Width)),
                      std::min(float(height), float(batch.Clip->Y + batch.Clip->Height))};
        }
        ++stats.DrawCalls;
        stats.Triangles += batch.Indices.size() / 3;
        for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3)
            covered +=
                CoveredArea(batch.Vertices[batch.Indices[i]].Position, batch.Vertices[batch.Indices[i + 1]].Position,
                            batch.Vertices[batch.Indices[i + 2]].Position, bounds);
    }
    // Two layers that each fill the screen give 2.
    stats.Overdraw = covered / (double(width) * height);
    return stats;
}

}  // namespace engine
