/*
 * Each frame turns a point of an interface rectangle from screen pixels into a world position and
 * moves the object there, leaving its z alone.
 */
#include "app/game/gallery/FollowElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace thornvale::gallery {

void FollowElement::Update() {
    auto* element = Element.Get();
    auto* camera = engine::Camera::Main();
    if (!element || !camera || camera->PixelsPerUnit() <= 0) return;
    const engine::Rect area = element->ScreenRect();
    // Screen y runs downwards while Anchor.y counts from the bottom, hence the flip: Anchor.y 0
    // gives area.y + area.height, the lower edge.
    const auto world = camera->ScreenToWorld({area.x + area.width * Anchor.x, area.y + area.height * (1 - Anchor.y)});
    auto& transform = GetTransform();
    transform.LocalPosition = {world.x + Offset.x, world.y + Offset.y, transform.LocalPosition.z};
    if (!Fit) return;
    if (auto* shapes = GetGameObject().GetComponent<engine::ShapeRenderer>(); shapes && !shapes->Shapes.empty()) {
        const float unitsPerPixel = 1 / camera->PixelsPerUnit();
        shapes->Shapes.front().Size = {area.width * unitsPerPixel, area.height * unitsPerPixel};
    }
}

}  // namespace thornvale::gallery
