#include "engine/render/PostProcess.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The vignette is a grid of vertices whose alpha the rasteriser interpolates: fine enough that the
// gradient shows no facets, coarse enough to cost nothing.
constexpr int Columns = 24;
constexpr int Rows = 14;
// The darkening starts this far from the centre (1 is the middle of an edge) and is full at the
// corners.
constexpr float Inner = 0.45f;
constexpr float Outer = 1.35f;

}  // namespace

void PostProcess::Record(DrawList& list, float width, float height) const {
    if (width <= 0 || height <= 0) return;
    RecordVignette(list, width, height);
    // After the vignette, so the grading covers every batch of the world.
    if (Saturation != 1 || Tint != Color{1, 1, 1, 1})
        list.Grade = ColorGrade{std::max(0.0f, Saturation), Tint, list.Batches().size()};
}

void PostProcess::RecordVignette(DrawList& list, float width, float height) const {
    const float strength = std::clamp(Vignette, 0.0f, 1.0f) * VignetteColor.a;
    if (strength <= 0) return;
    auto& batch = list.Batch(0);
    const int first = static_cast<int>(batch.Vertices.size());
    for (int row = 0; row <= Rows; ++row)
        for (int column = 0; column <= Columns; ++column) {
            const float u = float(column) / Columns, v = float(row) / Rows;
            const float distance = std::hypot(u * 2 - 1, v * 2 - 1);
            const float t = std::clamp((distance - Inner) / (Outer - Inner), 0.0f, 1.0f);
            const Color color{VignetteColor.r, VignetteColor.g, VignetteColor.b, strength * t * t * (3 - 2 * t)};
            batch.Vertices.push_back({{u * width, v * height}, color, {}});
        }
    // The middle of the screen stays clear: cells with no darkening at any corner cost fill rate
    // and change nothing.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const int a = first + row * (Columns + 1) + column, b = a + 1, c = b + Columns + 1, d = a + Columns + 1;
            if (batch.Vertices[a].Tint.a + batch.Vertices[b].Tint.a + batch.Vertices[c].Tint.a +
                    batch.Vertices[d].Tint.a <= 0)
                continue;
            batch.Indices.insert(batch.Indices.end(), {a, b, c, a, c, d});
        }
}

}  // namespace engine
