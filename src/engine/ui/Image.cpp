/*
 * Turns an image element into vertices for the draw list. Record settles the tint, texture,
 * rectangle and texture coordinates first, then emits either one quad or, for a partial radial
 * fill, a triangle fan around the centre. Rectangles are in the node's local space with y upwards,
 * while texture coordinates run from the top down, so UvAt flips y. Points go through ToScreen
 * last, after the fitting and cropping.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/UiNode.h"

namespace engine {
namespace {

struct UvRect {
    float Left = 0;
    float Top = 0;
    float Right = 1;
    float Bottom = 1;
};

// A point of the element's rectangle and its texture coordinate.
struct Corner {
    Vector2 Local;
    Vector2 Uv;
};

Vector2 UvAt(Vector2 p, const Rect& r, const UvRect& uv) {
    // A zero-sized side yields the left or top coordinate instead of a division by zero.
    const float x = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float y = r.height != 0 ? (r.y + r.height - p.y) / r.height : 0;
    return {uv.Left + (uv.Right - uv.Left) * x, uv.Top + (uv.Bottom - uv.Top) * y};
}

// A point on the rectangle's edge in the direction of the angle, clockwise from the top.
Vector2 EdgeAt(const Rect& r, float angle) {
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // The ray leaves through the side it meets first, hence the smaller distance; a direction
    // nearly parallel to a pair of sides gets infinity for them.
    const float tx = std::abs(direction.x) > 1e-6f ? r.width * 0.5f / std::abs(direction.x) : INFINITY;
    const float ty = std::abs(direction.y) > 1e-6f ? r.height * 0.5f / std::abs(direction.y) : INFINITY;
    return centre + direction * std::min(tx, ty);
}

void AddFan(DrawList& list, std::uint32_t texture, Shading mode, const Affine2& toScreen, Color tint, const Rect& r,
            const UvRect& uv, float fill) {
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    const float end = fill * Turn;
    // Angle from the top to the top right corner; the other corners mirror it. In a square they
    // lie at 45, 135, 225 and 315 degrees, so a fill of 0.5 passes two of them and yields four
    // edge points, three triangles.
    const float corner = std::atan2(r.width, r.height);
    std::vector<Vector2> edge{EdgeAt(r, 0)};
    for (float angle : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner, Turn - corner})
        if (angle < end) edge.push_back(EdgeAt(r, angle));
    edge.push_back(EdgeAt(r, end));

    auto& batch = list.Batch(texture, mode);
    // The batch may already hold vertices, so indices count from its size before the centre is
    // added.
    const int first = static_cast<int>(batch.Vertices.size());
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    batch.Vertices.push_back({toScreen.Apply(centre), tint, UvAt(centre, r, uv)});
    for (Vector2 p : edge) batch.Vertices.push_back({toScreen.Apply(p), tint, UvAt(p, r, uv)});
    for (int i = 0; i + 1 < static_cast<int>(edge.size()); ++i) {
        batch.Indices.push_back(first);
        batch.Indices.push_back(first + 1 + i);
        batch.Indices.push_back(first + 2 + i);
    }
}

}  // namespace

void Image::Record(DrawList& list, const UiNode& node) {
    const engine::Color tint = DrawColor(node);
    if (tint.a <= 0) return;
    Rect r = node.Local;
    std::uint32_t texture = 0;
    UvRect uv;
    if (Sprite && Sprite->Source && Sprite->Source->Width > 0 && Sprite->Source->Height > 0) {
        const auto& source = *Sprite->Source;
        const Rect& area = Sprite->Area;
        texture = source.Id;
        uv = {area.x / source.Width, area.y / source.Height, (area.x + area.width) / source.Width,
              (area.y + area.height) / source.Height};
        if (PreserveAspect && area.width > 0 && area.height > 0 && r.width > 0 && r.height > 0) {
            // The smaller ratio fits both sides: a 50x50 area in a 200x100 rectangle gets 2,
            // becoming 100x100 with 50 free left and right.
            const float fit = std::min(r.width / area.width, r.height / area.height);
            const Vector2 size{area.width * fit, area.height * fit};
            r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
        }
    }

    const float fill = Fill == FillMethod::None ? 1 : std::clamp(FillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (Fill == FillMethod::Radial360 && fill < 1) {
        AddFan(list, texture, Material, node.ToScreen, tint, r, uv, fill);
        return;
    }
    if (Fill == FillMethod::Horizontal) {
        // Rectangle and coordinates shrink by the same share, so the sprite is cropped, not
        // squeezed.
        r.width *= fill;
        uv.Right = uv.Left + (uv.Right - uv.Left) * fill;
    }
    const Vector2 corners[4] = {node.ToScreen.Apply({r.x, r.y + r.height}),
                                node.ToScreen.Apply({r.x + r.width, r.y + r.height}),
                                node.ToScreen.Apply({r.x + r.width, r.y}), node.ToScreen.Apply({r.x, r.y})};
    const Vector2 uvs[4] = {{uv.Left, uv.Top}, {uv.Right, uv.Top}, {uv.Right, uv.Bottom}, {uv.Left, uv.Bottom}};
    list.AddQuad(texture, corners, uvs, tint, Material);
}

}  // namespace engine
