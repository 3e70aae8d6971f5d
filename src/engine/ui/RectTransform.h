#pragma once
// The rectangle of an interface element, in reference pixels of its canvas. Anchors (0..1 of the
// parent's rectangle) say where the element hangs; the transform's local position is its offset
// from the anchors' reference point (the anchored position), so position tweens move elements as
// they move anything else; SizeDelta is its size beyond the anchors' span; Pivot (0..1) is the
// point that position and scale act around.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100, 100};

    // The element's rectangle in its own space (the pivot at the origin), reference pixels.
    Rect GetRect() const;
    // Both anchors at one point of the parent, with the given size.
    void SetAnchored(Vector2 anchor, Vector2 size);
    // Anchors at the parent's corners: the element fills it, minus insets.
    void Stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);

    // The rectangle's bounds in window pixels (x, y its top-left corner, y downwards), through its
    // canvas; empty when the element is under no canvas.
    Rect ScreenRect() const;
    // A window pixel in the element's own space (as GetRect), or empty when it is under no canvas or
    // flattened to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
};

}  // namespace engine
