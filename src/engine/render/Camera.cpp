#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    Scene* scene = SceneManager::Current();
    return scene ? FirstOf(*scene) : nullptr;
}

Camera* Camera::FirstOf(const Scene& scene) {
    for (auto* camera : scene.FindAll<Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::Aspect() const { return Screen::Height > 0 ? float(Screen::Width) / float(Screen::Height) : 1; }

float Camera::PixelsPerUnit() const {
    return OrthographicSize > 0 ? float(Screen::Height) / (2 * OrthographicSize) : 0;
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 centre = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {Screen::Width * 0.5f + (world.x - centre.x) * scale, Screen::Height * 0.5f - (world.y - centre.y) * scale};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    const Vector3 centre = GetTransform().Position();
    const float scale = PixelsPerUnit();
    if (scale <= 0) return {centre.x, centre.y, 0};
    return {centre.x + (screen.x - Screen::Width * 0.5f) / scale, centre.y - (screen.y - Screen::Height * 0.5f) / scale,
            0};
}

}  // namespace engine
