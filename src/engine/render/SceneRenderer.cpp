/*
 * Gathers a scene's visible renderers, sorts them and has each append its triangles to the list,
 * then lets the camera's post-processing add its pass. The order of recording is the order of
 * drawing.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

void SceneRenderer::Record(const Scene& scene, DrawList& list) {
    const Camera* camera = Camera::FirstOf(scene);
    // Cleared before the early return, so a reused list never keeps the grading of an earlier
    // frame.
    list.Grade.reset();
    if (!camera) {
        list.Background = {0, 0, 0, 1};
        return;
    }
    list.Background = camera->BackgroundColor;

    // FindAll lists objects in creation order; an object's own renderers follow in the order added.
    std::vector<const Renderer*> renderers;
    for (auto* first : scene.FindAll<Renderer>())
        for (auto* renderer : first->GetGameObject().GetComponents<Renderer>())
            if (renderer->IsActiveAndEnabled() && !CachedLayer::Holds(*renderer)) renderers.push_back(renderer);
    // The sort must be stable: equal SortingOrder values keep the creation order in which they
    // were gathered.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->SortingOrder < b->SortingOrder; });
    for (const auto* renderer : renderers) renderer->Record(list, *camera);

    if (const auto* post = camera->GetGameObject().GetComponent<PostProcess>(); post && post->IsActiveAndEnabled())
        post->Record(list, float(Screen::Width), float(Screen::Height));
}

}  // namespace engine
