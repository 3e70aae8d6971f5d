/*
 * Converts between world units and window pixels and finds the camera to do it with. Awake enters
 * each camera in a shared list, which FirstOf prunes of dead handles and searches in the order of
 * entry; Main does this for the current scene. Both conversions rest on PixelsPerUnit, one scale
 * for both axes.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Every camera in the order made: the world canvases ask for theirs every frame, so the scene's
// components are not searched for it each time.
std::vector<Handle<Camera>>& Made() {
    static std::vector<Handle<Camera>> made;
    return made;
}

}  // namespace

void Camera::Awake() { Made().emplace_back(this); }

Camera* Camera::Main() {
    Scene* scene = SceneManager::Current();
    return scene ? FirstOf(*scene) : nullptr;
}

Camera* Camera::FirstOf(const Scene& scene) {
    auto& made = Made();
    std::erase_if(made, [](const Handle<Camera>& camera) { return !camera; });
    for (const auto& handle : made)
        if (Camera* camera = handle.Get();
            &camera->GetGameObject().GetScene() == &scene && camera->IsActiveAndEnabled())
            return camera;
    return nullptr;
}

float Camera::Aspect() const { return Screen::Height > 0 ? float(Screen::Width) / float(Screen::Height) : 1; }

float Camera::PixelsPerUnit() const {
    // At 720 pixels high and a size of 5 this is 720 / 10 = 72.
    return OrthographicSize > 0 ? float(Screen::Height) / (2 * OrthographicSize) : 0;
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 centre = GetTransform().Position();
    const float scale = PixelsPerUnit();
    // On a 1280x720 screen with size 5 and the camera at the origin, (1, 2) lands at 640 + 72 =
    // 712 and 360 - 144 = 216.
    return {Screen::Width * 0.5f + (world.x - centre.x) * scale, Screen::Height * 0.5f - (world.y - centre.y) * scale};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    const Vector3 centre = GetTransform().Position();
    const float scale = PixelsPerUnit();
    // Without a scale there is no inverse: the camera's centre is returned instead of dividing by
    // zero.
    if (scale <= 0) return {centre.x, centre.y, 0};
    return {centre.x + (screen.x - Screen::Width * 0.5f) / scale, centre.y - (screen.y - Screen::Height * 0.5f) / scale,
            0};
}

}  // namespace engine
