/*
 * Turns paths of points into vertices and triangle indices appended to batch 0 of a draw list.
 * Fill and Stroke take the same route: Distinct drops repeated points, SignedArea gives the
 * winding of a closed path, Normals gives an offset direction per point, and rings of vertices at
 * those offsets are joined by quads. The Append builders just add points to the caller's list.
 * Distinct, Normals and Triangulate return references to per-thread buffers, so a result holds
 * until the same helper runs again on that thread.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Feather = 1.0f;
constexpr float Pi = std::numbers::pi_v<float>;

// The sign tells which way a corner bends: positive when b is turned from a in the direction that
// takes x to y.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Keeps the colour channels, so that across a feather only the alpha changes and the edge does not
// drift towards black.
Color Transparent(Color color) { return {color.r, color.g, color.b, 0}; }

// The points without repeats (and, for a closed path, without a last point equal to the first),
// which would give edges without a direction. Into a buffer kept between calls: shapes are recorded
// every frame, and allocating for each would cost more than tessellating.
const std::vector<Vector2>& Distinct(std::span<const Vector2> points, bool closed) {
    thread_local std::vector<Vector2> result;
    result.clear();
    // Each point is compared with the last one kept, not the last one given, so a run of tiny
    // steps still yields a point once it has moved far enough.
    for (Vector2 p : points)
        if (result.empty() || Vector2::Distance(result.back(), p) > 1e-4f) result.push_back(p);
    if (closed)
        while (result.size() > 1 && Vector2::Distance(result.front(), result.back()) <= 1e-4f) result.pop_back();
    return result;
}

// Shoelace formula, with the last point joined to the first. The square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives +1; the same points in reverse give -1.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) area += Cross(points[i], points[(i + 1) % n]);
    return area * 0.5f;
}

// The normal of the edge a -> b on its right-hand side (outwards for a polygon of positive area).
Vector2 EdgeNormal(Vector2 a, Vector2 b) {
    // For (0,0) -> (1,0) this gives (0,-1), which points away from the square above. The points
    // must differ, which Distinct ensures.
    const Vector2 d = (b - a).Normalized();
    return {d.y, -d.x};
}

// The offset direction at a joint of two edges: the mean of their normals, lengthened so the offset
// edges stay parallel, with the lengthening capped so sharp corners do not spike.
Vector2 JointNormal(Vector2 before, Vector2 after) {
    // The mean of two unit normals is shorter than 1, and dividing it by its squared length gives
    // the mitre. For (0,-1) and (1,0) the mean is (0.5,-0.5), the squared length 0.5 and the
    // result (1,-1), which moves both edges by exactly 1. The cap of 4 takes over when the normals
    // are more than 120 degrees apart and keeps the result no longer than 2.
    Vector2 n = (before + after) * 0.5f;
    const float length2 = Dot(n, n);
    // The path doubles back on itself, so the normals cancel and their mean has no usable
    // direction.
    if (length2 < 1e-6f) return before;
    return n * std::min(1.0f / length2, 4.0f);
}

// For each point, the offset direction outwards (closed) or to the right of travel (open).
const std::vector<Vector2>& Normals(const std::vector<Vector2>& points, bool closed, float orientation) {
    // Needs at least two points: an open path has n - 1 edges, and its end points read the first
    // and last of them. An orientation of -1 flips the right-hand normals outwards for an outline
    // of negative area.
    const std::size_t n = points.size();
    thread_local std::vector<Vector2> edges;
    thread_local std::vector<Vector2> normals;
    edges.resize(closed ? n : n - 1);
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = EdgeNormal(points[i], points[(i + 1) % n]) * orientation;
    normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an open path touch a single edge and take its normal unchanged, so a stroke
        // is cut off square there.
        if (!closed && i == 0) normals[i] = edges.front();
        else if (!closed && i == n - 1) normals[i] = edges.back();
        else normals[i] = JointNormal(edges[(i + edges.size() - 1) % edges.size()], edges[i % edges.size()]);
    }
    return normals;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float orientation) {
    // Multiplying by the orientation lets one test serve both windings. Points on the border count
    // as inside.
    return Cross(b - a, p - a) * orientation >= 0 && Cross(c - b, p - b) * orientation >= 0 &&
           Cross(a - c, p - c) * orientation >= 0;
}

// Triangles (indices into points) covering a simple polygon: a fan when it is convex, ear clipping
// otherwise.
const std::vector<int>& Triangulate(const std::vector<Vector2>& points, float orientation) {
    const int n = static_cast<int>(points.size());
    thread_local std::vector<int> triangles;
    triangles.clear();
    bool convex = true;
    // Convex means that no corner bends against the winding; straight corners pass.
    for (int i = 0; i < n && convex; ++i)
        convex = Cross(points[(i + 1) % n] - points[i], points[(i + 2) % n] - points[(i + 1) % n]) * orientation >= 0;
    if (convex) {
        // A fan from point 0 gives n - 2 triangles: four points make 0 1 2 and 0 2 3.
        for (int i = 1; i + 1 < n; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
        return triangles;
    }
    thread_local std::vector<int> remaining;
    remaining.resize(n);
    for (int i = 0; i < n; ++i) remaining[i] = i;
    // Each pass cuts one corner off and starts the search again, so the loop ends after at most n
    // - 3 passes. The work can grow with the cube of the point count on awkward outlines.
    while (remaining.size() > 3) {
        const std::size_t count = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < count && !clipped; ++i) {
            const int a = remaining[(i + count - 1) % count], b = remaining[i], c = remaining[(i + 1) % count];
            // A corner that is straight or bends inwards is no ear.
            if (Cross(points[b] - points[a], points[c] - points[b]) * orientation <= 0) continue;
            bool empty = true;
            // An ear may hold no other remaining point, or its triangle would cover ground outside
            // the polygon.
            for (int other : remaining)
                if (other != a && other != b && other != c &&
                    InTriangle(points[other], points[a], points[b], points[c], orientation)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            // Dropping b makes a and c neighbours. The clipped flag ends the search at once,
            // because count and i no longer match the list.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A self-intersecting outline has no ear left: fan what remains rather than loop forever.
        if (!clipped) {
            for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
                triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
            return triangles;
        }
    }
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}

void AddQuadIndices(DrawBatch& batch, int a, int b, int c, int d) {
    // The corners must go round the quad in order, as it is split along the diagonal from a to c.
    batch.Indices.insert(batch.Indices.end(), {a, b, c, a, c, d});
}

}  // namespace

void Shapes::Fill(DrawList& list, std::span<const Vector2> outline, Color color) {
    const auto& points = Distinct(outline, true);
    // After repeats are dropped, fewer than three points enclose nothing.
    if (points.size() < 3 || color.a <= 0) return;
    const float area = SignedArea(points);
    // Points on one line have no inside and no winding to take an orientation from.
    if (std::abs(area) < 1e-6f) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    const auto& normals = Normals(points, true, orientation);
    const int n = static_cast<int>(points.size());

    auto& batch = list.Batch(0);
    // The batch may already hold other shapes, so indices are counted from here.
    const int first = static_cast<int>(batch.Vertices.size());
    // Inner ring (opaque) at even offsets, outer ring (transparent) at odd ones.
    for (int i = 0; i < n; ++i) {
        // The fade straddles the outline, half a pixel to each side, so the alpha is down to half
        // on the outline itself and the shape keeps its apparent size.
        batch.Vertices.push_back({points[i] - normals[i] * (Feather * 0.5f), color, {}});
        batch.Vertices.push_back({points[i] + normals[i] * (Feather * 0.5f), Transparent(color), {}});
    }
    // The triangles are found on the original points but drawn between the inner vertices, which
    // sit at even offsets: with first at 10, point 3 becomes vertex 16.
    for (int index : Triangulate(points, orientation)) batch.Indices.push_back(first + index * 2);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        AddQuadIndices(batch, first + i * 2, first + j * 2, first + j * 2 + 1, first + i * 2 + 1);
    }
}

void Shapes::Stroke(DrawList& list, std::span<const Vector2> input, bool closed, float width, Color color) {
    const auto& points = Distinct(input, closed);
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    // Two points have a single segment between them; closing the path would draw it twice.
    if (closed && points.size() < 3) closed = false;
    // Both sides get equal offsets, so the sign just decides which side's vertices come first.
    const float orientation = closed && SignedArea(points) < 0 ? -1.0f : 1.0f;
    const auto& normals = Normals(points, closed, orientation);
    const int n = static_cast<int>(points.size());
    const int segments = closed ? n : n - 1;

    auto& batch = list.Batch(0);
    const int first = static_cast<int>(batch.Vertices.size());
    if (width <= Feather) {
        // A hairline: full strength on the line, fading out one pixel to either side.
        const Color core{color.r, color.g, color.b, color.a * width / Feather};
        for (int i = 0; i < n; ++i) {
            batch.Vertices.push_back({points[i] + normals[i] * Feather, Transparent(color), {}});
            batch.Vertices.push_back({points[i], core, {}});
            batch.Vertices.push_back({points[i] - normals[i] * Feather, Transparent(color), {}});
        }
        for (int s = 0; s < segments; ++s) {
            // The modulo takes effect on the last segment of a closed path, which leads back to
            // point 0.
            const int a = first + s * 3, b = first + ((s + 1) % n) * 3;
            AddQuadIndices(batch, a, b, b + 1, a + 1);
            AddQuadIndices(batch, a + 1, b + 1, b + 2, a + 2);
        }
        return;
    }
    // Full strength ends half a pixel inside the nominal edge and the fade ends half a pixel
    // outside it. A width of 3 is solid to 1 from the centre and gone at 2. At a width of 1 the
    // core is 0, which matches the hairline, so a growing line does not jump.
    const float core = (width - Feather) * 0.5f;
    for (int i = 0; i < n; ++i) {
        batch.Vertices.push_back({points[i] + normals[i] * (core + Feather), Transparent(color), {}});
        batch.Vertices.push_back({points[i] + normals[i] * core, color, {}});
        batch.Vertices.push_back({points[i] - normals[i] * core, color, {}});
        batch.Vertices.push_back({points[i] - normals[i] * (core + Feather), Transparent(color), {}});
    }
    for (int s = 0; s < segments; ++s) {
        const int a = first + s * 4, b = first + ((s + 1) % n) * 4;
        // Four vertices per point make three strips: fade, solid core, fade.
        for (int k = 0; k < 3; ++k) AddQuadIndices(batch, a + k, b + k, b + k + 1, a + k + 1);
    }
}

int Shapes::SegmentsFor(float radiusPixels) {
    constexpr float MaxError = 0.3f;
    // Smaller radii would push the acos argument to zero or below, and a radius of zero would
    // divide by zero.
    if (radiusPixels <= MaxError) return 8;
    // A chord of n segments strays from the circle by r * (1 - cos(Pi / n)), solved here for n. A
    // radius of 100 gives 40.5, rounded up to 41. The cap of 256 is reached near a radius of 4000,
    // beyond which the error exceeds MaxError.
    const int segments = static_cast<int>(std::ceil(Pi / std::acos(1 - MaxError / radiusPixels)));
    return std::clamp(segments, 8, 256);
}

void Shapes::AppendEllipse(std::vector<Vector2>& points, Vector2 centre, Vector2 radii, int segments) {
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        // The last point stops one step short of the first, so the path is meant to be closed by
        // its user.
        const float angle = 2 * Pi * float(i) / float(segments);
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
}

void Shapes::AppendRoundedRect(std::vector<Vector2>& points, Vector2 centre, Vector2 size, float radius,
                               int segmentsPerCorner) {
    const Vector2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    // A 100 by 40 box asked for a radius of 30 gets 20, which turns its short ends into half
    // circles.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Without arcs each corner needs one point rather than a pile of equal ones.
    if (radius <= 0) {
        points.insert(points.end(), {{centre.x - half.x, centre.y + half.y},
                                     {centre.x + half.x, centre.y + half.y},
                                     {centre.x + half.x, centre.y - half.y},
                                     {centre.x - half.x, centre.y - half.y}});
        return;
    }
    segmentsPerCorner = std::max(segmentsPerCorner, 1);
    // Corner centres with the angle each arc starts at, going clockwise (for y up) from top-left.
    const struct {
        Vector2 Centre;
        float Start;
    } corners[4] = {{{centre.x - half.x + radius, centre.y + half.y - radius}, Pi},
                    {{centre.x + half.x - radius, centre.y + half.y - radius}, Pi / 2},
                    {{centre.x + half.x - radius, centre.y - half.y + radius}, 0},
                    {{centre.x - half.x + radius, centre.y - half.y + radius}, -Pi / 2}};
    // Both ends of each arc are included, giving segmentsPerCorner + 1 points per corner; the
    // straight sides arise between one arc's end and the next one's start.
    for (const auto& corner : corners)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            // The angle falls by a quarter turn: the top-left arc runs from Pi, its leftmost
            // point, to Pi / 2, its topmost.
            const float angle = corner.Start - (Pi / 2) * float(i) / float(segmentsPerCorner);
            points.push_back({corner.Centre.x + radius * std::cos(angle), corner.Centre.y + radius * std::sin(angle)});
        }
}

void Shapes::AppendCubic(std::vector<Vector2>& points, Vector2 control1, Vector2 control2, Vector2 end, int segments) {
    // Taken by value, since the push_back calls below may move the list's storage.
    const Vector2 start = points.empty() ? Vector2{} : points.back();
    if (points.empty()) points.push_back(start);
    segments = std::max(segments, 1);
    // Starts at 1 because the start point is already in the list. Halfway along, the weights are
    // 1/8, 3/8, 3/8 and 1/8.
    for (int i = 1; i <= segments; ++i) {
        const float t = float(i) / float(segments), u = 1 - t;
        points.push_back(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    }
}

}  // namespace engine
