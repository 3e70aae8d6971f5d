#pragma once
// The orthographic camera the world is seen through: OrthographicSize is half the visible height in
// world units (5, so the view is 10 units tall), centred on its object's position. The first
// enabled camera of the scene is Main. The screen it maps onto is Screen's size; the camera's rotation
// is not applied.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    float OrthographicSize = 5;
    Color BackgroundColor{0.1f, 0.1f, 0.12f, 1};

    // Null when the active scene has no enabled camera.
    static Camera* Main();
    // The first enabled camera of that scene, or null.
    static Camera* FirstOf(const Scene& scene);

    // Width / height of the screen.
    float Aspect() const;
    // Window pixels per world unit: the screen's height over the visible height.
    float PixelsPerUnit() const;
    // World position to window pixels (y downwards), and back (z of the result is 0).
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

protected:
    void Awake() override;
};

}  // namespace engine
