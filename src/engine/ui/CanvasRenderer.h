#pragma once
// Records the interface of a scene: every active root canvas (world canvases first, then by
// SortOrder) and, in each, its elements' graphics in tree order, with the groups' alpha and the
// clipping of scrolling lists. Called after the world is recorded, into the same list.

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"

namespace engine {

class CanvasRenderer {
public:
    static void Record(const Scene& scene, DrawList& list);
};

}  // namespace engine
