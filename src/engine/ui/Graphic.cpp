/*
 * Combines a graphic's colour, its state tint and the groups' alpha for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiNode.h"

namespace engine {

Color Graphic::DrawColor(const UiNode& node) const {
    return {Color.r * StateTint.r, Color.g * StateTint.g, Color.b * StateTint.b, Color.a * StateTint.a * node.Alpha};
}

}  // namespace engine
