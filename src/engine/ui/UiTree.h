#pragma once
// Walks the canvases of a scene into lists of elements in drawing order (parents before children,
// siblings in order), laying out grids and stacks whose inputs changed on the way. An object without a
// RectTransform under a canvas fills its parent's rectangle, moved by its local position. The event
// system walks these lists backwards (topmost first), the canvas renderer forwards.

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNode.h"

namespace engine {

class UiTree {
public:
    // Lays out the grids and stacks under canvases, so they are current on frames that draw nothing.
    static void LayOut(const Scene& scene);
    // Root canvases that are active and enabled, in drawing order.
    static std::vector<Canvas*> Canvases(const Scene& scene);
    // The canvas's elements that are active in the hierarchy, in drawing order.
    static void Walk(const Canvas& canvas, std::vector<UiNode>& nodes);
    // One element, worked out up its chain of parents; empty when it is under no canvas.
    static std::optional<UiNode> Locate(const GameObject& object);
    // A window pixel through the inverse of the map; empty when the map flattens everything.
    static std::optional<Vector2> ToLocal(const Affine2& toScreen, Vector2 screen);
};

}  // namespace engine
