/*
 * Records the child renderers into a private list each frame and compares it with the list last
 * drawn into the texture. Only when they differ, or the texture is new or was lost, is the texture
 * redrawn; then one quad goes into the frame's list. Holds tells whether a renderer has such a
 * layer above it, so that it need not be drawn twice.
 */
#include "engine/render/CachedLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

void Collect(const Transform& parent, std::vector<const Renderer*>& renderers) {
    for (const Transform* child : parent.Children()) {
        for (const auto* renderer : child->GetGameObject().GetComponents<Renderer>())
            if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer);
        Collect(*child, renderers);
    }
}

// Grade is left out, since Record never sets one.
bool SameContent(const DrawList& a, const DrawList& b) {
    return a.Background == b.Background && a.Batches() == b.Batches();
}

}  // namespace

bool CachedLayer::Holds(const Renderer& renderer) {
    // Starts at the parent, so a layer does not count as holding itself.
    for (const Transform* up = renderer.GetTransform().Parent(); up; up = up->Parent())
        if (const auto* layer = up->GetGameObject().GetComponent<CachedLayer>(); layer && layer->IsActiveAndEnabled())
            return true;
    return false;
}

std::vector<const Renderer*> CachedLayer::Held() const {
    std::vector<const Renderer*> renderers;
    Collect(GetTransform(), renderers);
    // Stable, so renderers of equal order stay in tree order, parents before their children.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->SortingOrder < b->SortingOrder; });
    return renderers;
}

void CachedLayer::Record(DrawList& list, const Camera& camera) const {
    const int width = Screen::Width, height = Screen::Height;
    if (width <= 0 || height <= 0) return;
    RenderDevice* device = RenderDevice::Current;
    if (device && (!_target || _target->Width != width || _target->Height != height)) {
        _target = device->CreateTarget(width, height);
        // Also set when no target could be made; the renderers are then recorded directly and
        // creation is tried again next time.
        _empty = true;
    }
    const auto held = Held();
    if (!device || !_target) {
        for (const auto* renderer : held) renderer->Record(list, camera);
        return;
    }
    _recorded.Clear();
    _recorded.Background = camera.BackgroundColor;
    for (const auto* renderer : held) renderer->Record(_recorded, camera);
    if (_empty || _generation != device->Generation() || !SameContent(_recorded, _drawn)) {
        device->DrawToTexture(_recorded, *_target);
        _generation = device->Generation();
        // Only after drawing: _drawn must match the texture, and the old list becomes the next
        // frame's buffer.
        std::swap(_recorded, _drawn);
        _empty = false;
        ++_redraws;
    }
    const Vector2 corners[4] = {{0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(_target->Id, corners, uvs, {1, 1, 1, 1});
}

}  // namespace engine
