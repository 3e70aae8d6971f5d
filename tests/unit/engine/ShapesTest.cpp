/*
 * Checks the triangles that fills and strokes add to a draw list, and the points that the outline
 * helpers append to a vector. Smooth edges come from geometry: a band one pixel wide, centred on
 * the edge, runs from the full alpha to zero. The tests therefore read vertex positions and alphas
 * by their place in the batch, and depend on the order in which the shapes emit them.
 */
#include "engine/render/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

const Color TranslucentRed{1, 0, 0, 0.8f};

// Half the cross product of two sides, so the sign tells the orientation and zero means a
// collapsed triangle. The argument is a position in the index list, not a vertex number: (0,0),
// (10,0), (0,10) gives 50.
float TriangleArea(const DrawBatch& batch, std::size_t first) {
    const Vector2 a = batch.Vertices[batch.Indices[first]].Position;
    const Vector2 b = batch.Vertices[batch.Indices[first + 1]].Position;
    const Vector2 c = batch.Vertices[batch.Indices[first + 2]].Position;
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

// Ten points 36 degrees apart, with radii alternating between 100 and 40, so every odd point is a
// notch that a plain triangle fan from one corner could get wrong.
std::vector<Vector2> Star() {
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * float(i) / 5;
        const float radius = i % 2 == 0 ? 100.0f : 40.0f;
        star.push_back({300 + radius * std::cos(angle), 200 + radius * std::sin(angle)});
    }
    return star;
}

TEST(Shapes, AFilledSquareHasItsInsideAndAOnePixelRingThatFadesOut) {
    for (bool reversed : {false, true}) {
        std::vector<Vector2> square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
        // The same corners in the opposite order must give the same result: which side is outside
        // has to follow from the shape, not from the order of its points.
        if (reversed) std::reverse(square.begin(), square.end());
        DrawList list;
        Shapes::Fill(list, square, TranslucentRed);
        ASSERT_EQ(list.Batches().size(), 1u);
        const auto& batch = list.Batches()[0];
        EXPECT_EQ(batch.TextureId, 0u);
        EXPECT_EQ(batch.Vertices.size(), 8u);
        // A polygon of n corners takes n - 2 triangles inside and two per edge for the ring: 2 + 8
        // = 10 here.
        EXPECT_EQ(list.TriangleCount(), 2u + 2 * 4);
        for (std::size_t i = 0; i < batch.Vertices.size(); ++i) {
            const auto& vertex = batch.Vertices[i];
            const bool outer = i % 2 == 1;
            EXPECT_FLOAT_EQ(vertex.Tint.a, outer ? 0.0f : TranslucentRed.a);
            // Outer corners half a pixel outside the square, inner ones half a pixel inside.
            const float margin = outer ? 0.5f : -0.5f;
            EXPECT_NEAR(std::abs(vertex.Position.x - 20), 10 + margin, 1e-4f);
            EXPECT_NEAR(std::abs(vertex.Position.y - 20), 10 + margin, 1e-4f);
        }
        for (std::size_t t = 0; t < batch.Indices.size(); t += 3) EXPECT_NE(TriangleArea(batch, t), 0.0f);
    }
}

TEST(Shapes, AConcavePolygonIsCoveredByTrianglesOfOneOrientation) {
    const auto star = Star();
    DrawList list;
    Shapes::Fill(list, star, TranslucentRed);
    const auto& batch = list.Batches()[0];
    // The inside triangles come first in the index list, before the ring: 8 triangles, or 24
    // indices, for the star.
    const std::size_t inside = (star.size() - 2) * 3;
    ASSERT_EQ(list.TriangleCount(), star.size() - 2 + 2 * star.size());
    float area = 0;
    // Either orientation will do, but all the inside triangles must share that of the first; one
    // turned the other way would mean a fold or an overlap.
    const float sign = TriangleArea(batch, 0) > 0 ? 1.0f : -1.0f;
    for (std::size_t t = 0; t < inside; t += 3) {
        EXPECT_GT(TriangleArea(batch, t) * sign, 0) << t;
        area += std::abs(TriangleArea(batch, t));
    }
    // The shoelace sum gives about 11756 for the star. Half a pixel off ten edges of about 71.6
    // takes away some 358, well within the 550 allowed below.
    float polygon = 0;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const Vector2 a = star[i], b = star[(i + 1) % star.size()];
        polygon += (a.x * b.y - b.x * a.y) * 0.5f;
    }
    // The inside stops half a pixel short of the edges, where the ring takes over.
    EXPECT_NEAR(area, std::abs(polygon), 0.5f * 10 * 110);
    EXPECT_LT(area, std::abs(polygon));
}

TEST(Shapes, NothingIsAddedForDegenerateOrInvisibleShapes) {
    const std::vector<Vector2> line{{0, 0}, {10, 0}, {20, 0}};
    const std::vector<Vector2> repeated{{0, 0}, {0, 0}, {5, 5}, {5, 5}};
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // All five calls share one list, so the single count at the end covers them together: points
    // on one line, two distinct points, zero alpha, a one-point stroke and zero width.
    DrawList list;
    Shapes::Fill(list, line, TranslucentRed);
    Shapes::Fill(list, repeated, TranslucentRed);
    Shapes::Fill(list, square, {1, 1, 1, 0});
    Shapes::Stroke(list, std::span<const Vector2>(square).first(1), false, 2, TranslucentRed);
    Shapes::Stroke(list, square, true, 0, TranslucentRed);
    EXPECT_EQ(list.TriangleCount(), 0u);
}

TEST(Shapes, AStrokeHasAFullCoreAndFadingEdges) {
    const std::vector<Vector2> points{{0, 50}, {100, 50}, {200, 50}};
    DrawList list;
    Shapes::Stroke(list, points, false, 5, TranslucentRed);
    const auto& batch = list.Batches()[0];
    // Each point has four vertices across the stroke: faded edge, core, core, faded edge. The
    // three bands between them take 6 triangles per segment.
    ASSERT_EQ(batch.Vertices.size(), 4 * points.size());
    EXPECT_EQ(list.TriangleCount(), 6 * (points.size() - 1));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto* v = &batch.Vertices[i * 4];
        EXPECT_FLOAT_EQ(v[0].Tint.a, 0);
        EXPECT_FLOAT_EQ(v[1].Tint.a, TranslucentRed.a);
        EXPECT_FLOAT_EQ(v[2].Tint.a, TranslucentRed.a);
        EXPECT_FLOAT_EQ(v[3].Tint.a, 0);
        // Half a pixel of fade on either side of each edge turns a width of 5 into a core of 4 and
        // a full width of 6.
        EXPECT_NEAR(Vector2::Distance(v[1].Position, v[2].Position), 4, 1e-4f);
        EXPECT_NEAR(Vector2::Distance(v[0].Position, v[3].Position), 6, 1e-4f);
    }

    DrawList closed;
    // The last point repeats the first; closing the path must not add an edge of no length, so 4
    // edges are left.
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    Shapes::Stroke(closed, square, true, 2, TranslucentRed);
    EXPECT_EQ(closed.TriangleCount(), 6u * 4);
}

TEST(Shapes, AHairlineFadesByItsWidth) {
    const std::vector<Vector2> points{{0, 0}, {10, 10}};
    DrawList list;
    Shapes::Stroke(list, points, false, 0.5f, TranslucentRed);
    const auto& batch = list.Batches()[0];
    // Too thin for a core, the line has three vertices per point, and its middle carries the width
    // as alpha: 0.8 x 0.5 = 0.4.
    ASSERT_EQ(batch.Vertices.size(), 6u);
    EXPECT_EQ(list.TriangleCount(), 4u);
    EXPECT_FLOAT_EQ(batch.Vertices[1].Tint.a, TranslucentRed.a * 0.5f);
    EXPECT_FLOAT_EQ(batch.Vertices[0].Tint.a, 0);
    EXPECT_FLOAT_EQ(batch.Vertices[2].Tint.a, 0);
}

TEST(Shapes, OutlinesStayOnTheirCurves) {
    EXPECT_EQ(Shapes::SegmentsFor(0.1f), 8);
    EXPECT_EQ(Shapes::SegmentsFor(1e6f), 256);
    EXPECT_GT(Shapes::SegmentsFor(200), Shapes::SegmentsFor(20));

    std::vector<Vector2> ellipse;
    // The size here is a pair of radii, whereas the rounded rectangles below take a full width and
    // height.
    Shapes::AppendEllipse(ellipse, {5, 5}, {4, 2}, 32);
    ASSERT_EQ(ellipse.size(), 32u);
    for (Vector2 p : ellipse) EXPECT_NEAR((p.x - 5) * (p.x - 5) / 16 + (p.y - 5) * (p.y - 5) / 4, 1, 1e-4f);

    std::vector<Vector2> sharp;
    Shapes::AppendRoundedRect(sharp, {0, 0}, {4, 2}, 0, 4);
    EXPECT_EQ(sharp.size(), 4u);

    // A radius beyond half the shorter side is clamped: a pill of height 2.
    std::vector<Vector2> pill;
    Shapes::AppendRoundedRect(pill, {0, 0}, {4, 2}, 5, 4);
    // Each corner is an arc of 4 segments and so has 5 points.
    EXPECT_EQ(pill.size(), 4u * 5);
    for (Vector2 p : pill) {
        EXPECT_LE(std::abs(p.x), 2 + 1e-4f);
        EXPECT_LE(std::abs(p.y), 1 + 1e-4f);
    }

    std::vector<Vector2> curve{{0, 0}};
    // The start is not appended, so the caller puts it in first: 1 + 8 points. At the halfway
    // point, y is 3/8 x 10 + 3/8 x 10 = 7.5.
    Shapes::AppendCubic(curve, {0, 10}, {10, 10}, {10, 0}, 8);
    ASSERT_EQ(curve.size(), 9u);
    EXPECT_EQ(curve.back(), (Vector2{10, 0}));
    EXPECT_NEAR(curve[4].y, 7.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
