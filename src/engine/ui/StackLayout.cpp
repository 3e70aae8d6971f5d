/*
 * Places the active children one after another by overwriting their anchors, size and position.
 * LayOut first compares a snapshot of its inputs from Gather with the one from the last run, and
 * returns if nothing changed. Otherwise it measures the whole stack, picks the starting offset and
 * walks the children in order. Vertical and horizontal stacks share the arithmetic through lengths
 * along and across the stack.
 */
#include "engine/ui/StackLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Inactive or destroyed children, and those without a RectTransform, take no room and no spacing.
std::vector<RectTransform*> ActiveChildren(const Transform& transform) {
    std::vector<RectTransform*> children;
    for (auto* child : transform.Children()) {
        auto& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroyed()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

}  // namespace

StackLayout::Inputs StackLayout::Gather(const Rect& area) const {
    Inputs inputs{area, Padding, Direction, Spacing, ChildSize, StretchAcross, Alignment, FitContent, {}};
    // Ids and sizes are recorded in child order, so adding, removing, reordering or resizing a
    // child triggers a new layout.
    for (auto* rect : ActiveChildren(GetTransform())) inputs.Children.push_back({rect->Id(), rect->SizeDelta});
    return inputs;
}

void StackLayout::LayOut(const Rect& area) {
    if (_everLaidOut && Gather(area) == _laidOut) return;

    const bool vertical = Direction == StackDirection::Vertical;
    const auto children = ActiveChildren(GetTransform());
    // Lengths along the stack and across it; the room the padding leaves on each.
    auto along = [vertical](Vector2 size) { return vertical ? size.y : size.x; };
    auto across = [vertical](Vector2 size) { return vertical ? size.x : size.y; };
    const float padsX = Padding.Left + Padding.Right;
    const float padsY = Padding.Top + Padding.Bottom;
    const float roomAlong = vertical ? area.height - padsY : area.width - padsX;
    const float roomAcross = vertical ? area.width - padsX : area.height - padsY;
    const float startPad = vertical ? Padding.Top : Padding.Left;
    const float acrossPad = vertical ? Padding.Left : Padding.Top;
    const float acrossPads = vertical ? padsX : padsY;

    float total = 0;
    for (auto* child : children) total += ChildSize > 0 ? ChildSize : along(child->SizeDelta);
    // The max keeps the unsigned count from wrapping when there are no children. Three children of
    // 40 with a spacing of 10 total 140.
    total += Spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float offset = startPad;
    // Given 200 of room and a total of 140, Center adds 30 and End adds 60.
    if (Alignment == StackAlignment::Center) offset += (roomAlong - total) * 0.5f;
    if (Alignment == StackAlignment::End) offset += roomAlong - total;
    // The element takes on the stack's length here, leaving no spare room to align in.
    if (FitContent) offset = startPad;

    for (auto* child : children) {
        const float length = ChildSize > 0 ? ChildSize : along(child->SizeDelta);
        const float width = StretchAcross ? roomAcross : across(child->SizeDelta);
        // Distances from the element's top-left corner to the child's, x rightwards and y downwards.
        const float side = StretchAcross ? acrossPad : acrossPad + (roomAcross - width) * 0.5f;
        const Vector2 corner = vertical ? Vector2{side, offset} : Vector2{offset, side};
        const Vector2 size = vertical ? Vector2{width, length} : Vector2{length, width};
        offset += length + Spacing;

        // Hung from the top-left corner, or from the whole edge it is stretched along.
        child->AnchorMin = {0, StretchAcross && !vertical ? 0.0f : 1.0f};
        child->AnchorMax = {StretchAcross && vertical ? 1.0f : 0.0f, 1};
        child->SizeDelta = size;
        auto& position = child->GetTransform().LocalPosition;
        position.x = corner.x + child->Pivot.x * size.x;
        // Negated because y points up from the top anchor: a corner at 10, size 40 and pivot 0.5
        // give -30.
        position.y = -(corner.y + (1 - child->Pivot.y) * size.y);
        if (StretchAcross && vertical) {
            // SizeDelta is relative to the anchors' span, so a stretched child stores minus the
            // padding. With 10 left, 30 right and pivot 0.5, x becomes 10 - 20 = -10, which puts
            // its left edge at 10.
            child->SizeDelta.x = -acrossPads;
            position.x = corner.x - child->Pivot.x * acrossPads;
        }
        if (StretchAcross && !vertical) {
            child->SizeDelta.y = -acrossPads;
            position.y = Padding.Bottom - child->Pivot.y * acrossPads;
        }
    }

    if (FitContent) {
        if (auto* own = GetGameObject().GetComponent<RectTransform>()) {
            // Only the difference is added, as SizeDelta need not equal the full size when the
            // element's own anchors span its parent.
            const float wanted = total + (vertical ? padsY : padsX);
            (vertical ? own->SizeDelta.y : own->SizeDelta.x) += wanted - (vertical ? area.height : area.width);
        }
    }
    // Gathered again after the loop, because the children's sizes were just changed; an earlier
    // snapshot would not match on the next call.
    _laidOut = Gather(area);
    _everLaidOut = true;
}

}  // namespace engine
