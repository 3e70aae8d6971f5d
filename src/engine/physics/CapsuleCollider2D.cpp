#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CapsuleCollider2D::OverlapPoint(Vector2 world) const {
    if (!IsActiveAndEnabled()) return false;
    auto local = GetTransform().InverseTransformPoint({world.x, world.y, 0});
    Vector2 point{local.x - Offset.x, local.y - Offset.y};
    // Along the long axis the capsule is a segment swept by a circle of half the short size.
    bool vertical = Direction == CapsuleDirection::Vertical;
    float along = vertical ? point.y : point.x;
    float across = vertical ? point.x : point.y;
    float radius = (vertical ? Size.x : Size.y) / 2;
    float half = std::max((vertical ? Size.y : Size.x) / 2 - radius, 0.0f);
    float beyond = std::max(std::abs(along) - half, 0.0f);
    return beyond * beyond + across * across <= radius * radius;
}

}  // namespace engine
