#pragma once
// The touchable and hittable outline of a world object: a capsule of Size (width, height) around
// Offset in the object's local space, its round ends on the long axis Direction names (a circle when
// both sizes are equal). A disabled collider is never met.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider2D : public Component {
public:
    Vector2 Offset;
    Vector2 Size{1, 1};
    CapsuleDirection Direction = CapsuleDirection::Vertical;

    // Whether the world point lies inside; false while the collider is not active and enabled.
    bool OverlapPoint(Vector2 world) const;
};

}  // namespace engine
