#pragma once
// One interface element as a walk over its canvas found it this frame: where its rectangle lands on
// the screen and what its ancestors pass down (alpha, whether it may take the pointer, clipping).

#include <optional>

#include "engine/core/Rect.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class GameObject;

struct UiNode {
    GameObject* Object = nullptr;
    const engine::Canvas* Canvas = nullptr;
    // The element's rectangle in its own space (reference pixels, y upwards, the pivot at 0, 0)...
    Rect Local;
    // ...and the map from that space to window pixels.
    Affine2 ToScreen;
    // Screen pixels per reference pixel of the canvas, whatever the elements' own scales: the size
    // text is drawn at.
    float PixelScale = 1;
    // The product of the canvas groups' alphas from the canvas down to this element.
    float Alpha = 1;
    // False under a canvas group that is not interactable or does not block raycasts.
    bool Raycastable = true;
    // What scrolling lists above the element clip it to; empty when nothing does.
    std::optional<ClipRect> Clip;
    // The index after the element's last descendant in the walk's list.
    std::size_t End = 0;

    // The whole pixels the element's rectangle covers on the screen.
    ClipRect ScreenBounds() const;
};

}  // namespace engine
