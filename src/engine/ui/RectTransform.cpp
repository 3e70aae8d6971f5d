#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// The size of an object's rectangle: a root canvas's own size, otherwise its anchors' span of its
// parent's plus SizeDelta (an object without a RectTransform fills its parent).
Vector2 SizeOf(const GameObject& object) {
    auto* parent = object.GetTransform().Parent();
    if (auto* canvas = object.GetComponent<Canvas>();
        canvas && (!parent || !parent->GetGameObject().GetComponentInParent<Canvas>()))
        return canvas->Size();
    const Vector2 outer = parent ? SizeOf(parent->GetGameObject()) : Vector2{};
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return outer;
    return {outer.x * (rect->AnchorMax.x - rect->AnchorMin.x) + rect->SizeDelta.x,
            outer.y * (rect->AnchorMax.y - rect->AnchorMin.y) + rect->SizeDelta.y};
}

}  // namespace

Rect RectTransform::GetRect() const {
    const Vector2 size = SizeOf(GetGameObject());
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchored(Vector2 anchor, Vector2 size) {
    AnchorMin = anchor;
    AnchorMax = anchor;
    SizeDelta = size;
}

void RectTransform::Stretch(float left, float right, float top, float bottom) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    SizeDelta = {-(left + right), -(top + bottom)};
    // The anchored position is measured from the pivot's point of the parent; the insets move the
    // pivot by their imbalance.
    auto& position = GetTransform().LocalPosition;
    position.x = left * (1 - Pivot.x) - right * Pivot.x;
    position.y = bottom * (1 - Pivot.y) - top * Pivot.y;
}

Rect RectTransform::ScreenRect() const {
    auto node = UiTree::Locate(GetGameObject());
    if (!node) return {};
    const Rect& r = node->Local;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                           Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector2 p = node->ToScreen.Apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
    auto node = UiTree::Locate(GetGameObject());
    if (!node) return std::nullopt;
    return UiTree::ToLocal(node->ToScreen, screen);
}

}  // namespace engine
