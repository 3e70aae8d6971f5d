#pragma once
// Records the world of a scene: the sprites and shapes of its active objects through the main
// camera, on the camera's background colour, lowest SortingOrder first and equal orders in creation
// order (what a CachedLayer holds is drawn by the layer), then the camera's post-processing pass
// when its object has one enabled. Without a camera only the background (black) is recorded.
// Interface canvases are recorded after it, by their own renderer.

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"

namespace engine {

class SceneRenderer {
public:
    static void Record(const Scene& scene, DrawList& list);
};

}  // namespace engine
