#pragma once
// The base of what draws in the world (sprites, vector shapes): its drawing order and the recording
// of its triangles. Higher SortingOrder draws later (on top); equal orders draw in creation order.

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    int SortingOrder = 0;

    // Appends the triangles, in window pixels, as the camera sees them.
    virtual void Record(DrawList& list, const Camera& camera) const = 0;

protected:
    // From this object's local units to window pixels.
    Affine2 LocalToScreen(const Camera& camera) const;
};

}  // namespace engine
