/*
 * Creates interface elements under a parent and sets their anchors, size and offset by a few fixed
 * schemes, then adds fills and labels to them. The positioning helpers dereference the object's
 * RectTransform without a check, so the object has to come from Element or carry one already.
 * Vector pictures are rendered once to a texture and wrapped as a sprite, and looping tweens
 * restart themselves from their own completion callback.
 */
#include "app/game/gallery/GalleryLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace thornvale::gallery {

engine::GameObject& Element(engine::Scene& scene, std::string name, engine::Transform& parent) {
    auto& object = scene.CreateObject(std::move(name), &parent);
    object.AddComponent<engine::RectTransform>();
    return object;
}

// With stretched anchors SizeDelta is added to the parent's width, so the insets go in negative.
// Unequal insets also shift the centre: left 86 and right 0 make the row 86 narrower and move it
// 43 to the right, which leaves the right edge flush.
engine::RectTransform& TopRow(engine::GameObject& object, float top, float height, float left, float right) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {-(left + right), height};
    object.GetTransform().LocalPosition = {(left - right) * 0.5f, -top, 0};
    return rect;
}

// For 0.52 to 1 with gap 16, left is 8 and right is 0: the column loses 8 of its width and its
// centre moves 4 to the right.
engine::RectTransform& Column(engine::GameObject& object, float from, float to, float gap) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = {from, 0};
    rect.AnchorMax = {to, 1};
    // Gaps only between neighbours: the outer edges stay flush with the parent.
    const float left = from > 0 ? gap * 0.5f : 0;
    const float right = to < 1 ? gap * 0.5f : 0;
    rect.SizeDelta = {-(left + right), 0};
    object.GetTransform().LocalPosition = {(left - right) * 0.5f, 0, 0};
    return rect;
}

engine::RectTransform& Centred(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.SetAnchored({0.5f, 0.5f}, size);
    object.GetTransform().LocalPosition = {position.x, position.y, 0};
    return rect;
}

engine::Image& Fill(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.Color = color;
    return image;
}

engine::Text& Label(engine::Scene& scene, engine::Transform& parent, std::string text, int size,
                    engine::TextAlignment alignment, engine::Color color) {
    auto& label = scene.CreateObject("Label", &parent).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.FontSize = size;
    label.Alignment = alignment;
    label.Color = color;
    label.RaycastTarget = false;
    return label;
}

std::shared_ptr<const engine::Sprite> Picture(const std::string& name, int width, int height,
                                              const std::function<void(engine::DrawList&)>& draw, float pixelsPerUnit) {
    auto* device = engine::RenderDevice::Current;
    if (!device) return nullptr;
    engine::DrawList list;
    // Transparent white underneath, so the shapes' soft edges blend towards their own colour and not
    // towards black.
    list.Background = {1, 1, 1, 0};
    draw(list);
    auto texture = device->CreateTexture(device->DrawToBitmap(list, width, height));
    if (!texture) return nullptr;
    return engine::TextureCache::MakeSprite(std::move(texture), {0, 0, float(width), float(height)}, pixelsPerUnit,
                                            {0.5f, 0.5f}, name);
}

// The tween for this direction must be made before `start` is moved into its callback. The
// callback then passes on a copy with the direction flipped, so the loop lives as long as `start`
// keeps returning tweens.
void PingPong(std::function<TweenComponent*(bool forward)> start, bool forward) {
    auto* tween = start(forward);
    if (!tween) return;
    tween->OnComplete = [start = std::move(start), forward] { PingPong(start, !forward); };
}

}  // namespace thornvale::gallery
