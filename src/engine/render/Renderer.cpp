#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

Affine2 Renderer::LocalToScreen(const Camera& camera) const {
    // Transforms compose rotations and scales only, so three points fix the whole map.
    const Transform& transform = GetTransform();
    const Vector2 origin = camera.WorldToScreen(transform.TransformPoint({0, 0, 0}));
    const Vector2 x = camera.WorldToScreen(transform.TransformPoint({1, 0, 0}));
    const Vector2 y = camera.WorldToScreen(transform.TransformPoint({0, 1, 0}));
    return {origin, x - origin, y - origin};
}

}  // namespace engine
