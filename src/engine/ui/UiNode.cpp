/*
 * Maps the four corners of an element's rectangle to the screen and takes the box around them, so
 * a rotated element gets its upright bounding box.
 */
#include "engine/ui/UiNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

ClipRect UiNode::ScreenBounds() const {
    const Rect& r = Local;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                           Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector2 p = ToScreen.Apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Rounded outwards: a span from 10.2 to 19.5 gives x 10 and width 10.
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

}  // namespace engine
