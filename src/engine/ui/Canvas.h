#pragma once
// The root of a tree of interface elements. Its space is reference pixels, y upwards: an overlay
// canvas is ReferenceHeight tall and as wide as the screen's aspect makes it, scaled to the screen's
// height and centred on it; a world canvas hangs at its object's position in the world, 100
// reference pixels to a world unit, drawn through the main camera (its own rotation is not applied).
// Canvases draw after the world, world canvases first, then by SortOrder (equal orders in creation
// order); the pointer meets them the other way round. A canvas under another canvas is a plain
// element of the outer one.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class CanvasRenderMode { Overlay, World };

class Canvas : public Component {
public:
    static constexpr float ReferencePixelsPerUnit = 100;

    float ReferenceHeight = 1000;
    CanvasRenderMode RenderMode = CanvasRenderMode::Overlay;
    int SortOrder = 0;

    // Screen pixels per reference pixel; 0 when there is nothing to draw on (a world canvas with
    // no camera).
    float Scale() const;
    // The canvas's size in reference pixels: the screen's for an overlay, its RectTransform's
    // SizeDelta in the world (none: 0 by 0).
    Vector2 Size() const;
};

}  // namespace engine
