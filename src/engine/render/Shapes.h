#pragma once
// Antialiased vector shapes as triangles of a draw list. Points are window pixels. Every edge gets a
// feathered ring one pixel wide whose outer vertices have alpha 0, so any triangle rasteriser that
// interpolates vertex colours draws it smooth.
//
// The outline builders append the points of a closed or open path in any units; transform them to
// pixels before filling or stroking.

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Shapes {
public:
    // The inside of a simple closed polygon (convex or not, either winding).
    static void Fill(DrawList& list, std::span<const Vector2> outline, Color color);
    // A line of the given width in pixels along the points, centred on them; closed joins the last
    // point to the first. Thinner than a pixel, it fades instead of thinning.
    static void Stroke(DrawList& list, std::span<const Vector2> points, bool closed, float width, Color color);

    // The segments a full circle of that radius in pixels needs to stay within a third of a pixel of
    // the true curve.
    static int SegmentsFor(float radiusPixels);

    static void AppendEllipse(std::vector<Vector2>& points, Vector2 centre, Vector2 radii, int segments);
    // Corners clockwise from the top-left one, the radius clamped to half the shorter side.
    static void AppendRoundedRect(std::vector<Vector2>& points, Vector2 centre, Vector2 size, float radius,
                                  int segmentsPerCorner);
    // A cubic Bézier curve from the last point of the list (the origin when empty) to end.
    static void AppendCubic(std::vector<Vector2>& points, Vector2 control1, Vector2 control2, Vector2 end,
                            int segments);
};

}  // namespace engine
