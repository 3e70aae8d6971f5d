#pragma once
// A backdrop that stays still while the rest moves: the renderers on its object's children (at any
// depth) are drawn into a texture the size of the screen, over the camera's background colour, and
// each frame then costs one quad. They are still recorded each frame (cheaply: shape meshes are
// cached), and the texture is drawn again only when what they record differs from what it holds:
// the screen size, the camera, a shape or a colour changed, or the device lost its pixels.
//
// The texture is opaque and covers the screen, so a layer belongs at the bottom of the world (give it
// the lowest SortingOrder); the renderers it holds keep their orders among themselves. Disabled, or
// without a render device that draws into textures (unit tests), it records them directly instead.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class CachedLayer : public Renderer {
public:
    void Record(DrawList& list, const Camera& camera) const override;

    // Times the texture was drawn since the layer was made.
    std::size_t Redraws() const { return _redraws; }

    // Whether the renderer is held by an enabled layer (and so not drawn by itself).
    static bool Holds(const Renderer& renderer);

private:
    std::vector<const Renderer*> Held() const;

    // Recording happens in const Record; what the texture holds is a cache, not the layer's state.
    mutable std::shared_ptr<Texture> _target;
    // A new target holds nothing yet.
    mutable bool _empty = true;
    mutable std::uint32_t _generation = 0;
    mutable DrawList _recorded;
    mutable DrawList _drawn;
    mutable std::size_t _redraws = 0;
};

}  // namespace engine
