#pragma once
// What one frame draws, in order: triangles in window pixels (y downwards), each batch with one
// texture (or none, for flat colour) and an optional clip rectangle. The scene records it; the
// render device executes it. Recording needs no device, so interface and shape code run in tests.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Vertex {
    Vector2 Position;
    Color Tint;
    // Texture coordinates 0..1; ignored for flat colour.
    Vector2 Uv;
    bool operator==(const Vertex&) const = default;
};

// Pixels of the window, x and y from the top-left corner.
struct ClipRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const ClipRect&) const = default;
};

enum class Shading : std::uint8_t { Normal, Grayscale };

// Colour grading the device applies to the frame once the first Batches batches are drawn (the
// world; the interface drawn after them keeps its colours): saturation (1 keeps the colours, 0 is
// grey, above 1 more vivid), then a multiplying tint.
struct ColorGrade {
    float Saturation = 1;
    Color Tint{1, 1, 1, 1};
    std::size_t Batches = 0;
};

struct DrawBatch {
    // 0: flat colour.
    std::uint32_t TextureId = 0;
    Shading Mode = Shading::Normal;
    std::optional<ClipRect> Clip;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    bool operator==(const DrawBatch&) const = default;
};

class DrawList {
public:
    Color Background{0, 0, 0, 1};
    std::optional<ColorGrade> Grade;

    // The batch to append to: the last one when texture, shading and clip match, else a new one.
    DrawBatch& Batch(std::uint32_t textureId, Shading mode = Shading::Normal);
    // Until PopClip, batches are clipped to the intersection with the current clip.
    void PushClip(ClipRect clip);
    void PopClip();

    // A textured (or flat) quad, corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(std::uint32_t textureId, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint,
                 Shading mode = Shading::Normal);

    const std::vector<DrawBatch>& Batches() const { return _batches; }
    std::size_t TriangleCount() const;
    void Clear();

private:
    std::vector<DrawBatch> _batches;
    // Batches of earlier frames, emptied but keeping their storage: a list recorded every frame
    // allocates only while it grows.
    std::vector<DrawBatch> _spare;
    std::vector<ClipRect> _clips;
};

}  // namespace engine
