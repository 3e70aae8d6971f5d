/*
 * Moves the content by writing its transform's local position, from two sources: OnDrag while a
 * pointer holds it, Update once it is released. Both rely on OutOfBounds for the correction that
 * brings the content back to its limits. While dragging, Update only measures speed; afterwards
 * each axis separately springs back, snaps, coasts or stands still. OnBeginDrag has to run first,
 * since OnDrag works from the start points it records.
 */
#include "engine/ui/ScrollList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Pulled past an end, the content follows less and less: never more than the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    // The result nears viewSize but never reaches it: with a viewSize of 100, an overstretch of
    // 100 gives 100 * (1 - 1 / 1.55), about 35.5.
    if (viewSize <= 0) return 0;
    const float pulled = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

// A critically damped spring towards the target that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the result has reached or passed the target, seen from the side it started on; it
    // then stops there with no speed left.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollList::OnBeginDrag(const PointerEventData& data) {
    // The first pointer keeps the drag; a second one is ignored until it ends.
    if (_dragging || !Content) return;
    // From where the press began, so the content does not lag the finger by the drag threshold.
    auto local = PointerInViewport(data.PressPosition);
    if (!local) return;
    _dragging = true;
    _pointer = data.PointerId;
    _pointerStart = *local;
    _contentStart = ContentPosition();
    // Starting from the current position keeps Update from measuring a jump as speed.
    _previousPosition = _contentStart;
    _velocity = {};
}

void ScrollList::OnDrag(const PointerEventData& data) {
    if (!_dragging || data.PointerId != _pointer || !Content) return;
    auto local = PointerInViewport(data.Position);
    if (!local) return;
    Vector2 delta = *local - _pointerStart;
    if (!Horizontal) delta.x = 0;
    if (!Vertical) delta.y = 0;
    Vector2 position = _contentStart + delta;
    // OutOfBounds adds the current position itself, so it is given only the difference.
    const Vector2 offset = OutOfBounds(position - ContentPosition());
    // Puts the content exactly at its limit, then lets it out again by the damped amount. Pulled
    // 100 past the end of a 100 high viewport, offset.y is -100 and the content ends up about 35.5
    // past it.
    position += offset;
    const Rect view = UiTree::Locate(GetGameObject()).value_or(UiNode{}).Local;
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    SetContentPosition(position);
}

void ScrollList::OnEndDrag(const PointerEventData& data) {
    if (data.PointerId == _pointer) _dragging = false;
}

void ScrollList::Update() {
    const float dt = Time::UnscaledDeltaTime();
    // Also guards the division by dt below.
    if (dt <= 0 || !Content) return;
    Vector2 position = ContentPosition();
    if (_dragging) {
        // The speed of the last moments of the drag is what the content coasts with.
        const Vector2 now = (position - _previousPosition) / dt;
        // Smooths out uneven frames: at dt 0.02 a fifth of the new speed is taken in, from 0.1 on
        // all of it.
        const float blend = std::min(1.0f, dt * 10);
        _velocity = _velocity + (now - _velocity) * blend;
    } else {
        const Vector2 offset = OutOfBounds({});
        for (int axis = 0; axis < 2; ++axis) {
            float& p = Axis(position, axis);
            float& v = Axis(_velocity, axis);
            const float out = axis == 0 ? offset.x : offset.y;
            if ((axis == 0 && !Horizontal) || (axis == 1 && !Vertical)) {
                v = 0;
            } else if (std::abs(out) > 0.01f) {
                // The spring takes over the coasting speed, so content can run past an end before
                // it returns.
                p = SmoothDamp(p, p + out, v, Elasticity, dt);
            } else if (out != 0) {
                p += out;
                v = 0;
            } else if (Inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: two half
                // frames multiply to the same factor as one whole.
                v *= std::pow(DecelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        SetContentPosition(position);
    }
    _previousPosition = position;
}

void ScrollList::OnDisable() {
    _dragging = false;
    _velocity = {};
}

// Rebuilds the content's rectangle in the viewport's space from its anchors, pivot and size.
// Without content or a located viewport the answer is zero, which callers read as in bounds.
Vector2 ScrollList::OutOfBounds(Vector2 delta) const {
    auto* content = Content.Get();
    auto viewport = UiTree::Locate(GetGameObject());
    if (!content || !viewport) return {};
    const Rect& view = viewport->Local;
    const Vector2 low{view.x + view.width * content->AnchorMin.x, view.y + view.height * content->AnchorMin.y};
    const Vector2 high{view.x + view.width * content->AnchorMax.x, view.y + view.height * content->AnchorMax.y};
    const Vector2 size = high - low + content->SizeDelta;
    const Vector2 pivotAt{low.x + (high.x - low.x) * content->Pivot.x, low.y + (high.y - low.y) * content->Pivot.y};
    const Vector2 min =
        pivotAt + ContentPosition() + delta - Vector2{content->Pivot.x * size.x, content->Pivot.y * size.y};
    const Vector2 max = min + size;

    Vector2 offset;
    if (Horizontal) {
        // Content that fits is held at the left edge; otherwise only a gap at either side is
        // closed.
        if (size.x <= view.width || min.x > view.x) offset.x = view.x - min.x;
        else if (max.x < view.x + view.width) offset.x = view.x + view.width - max.x;
    }
    if (Vertical) {
        // With y upwards the top edge is the maximum. In a viewport from -50 to 50, taller content
        // whose top is at 30 leaves a gap of 20, so offset.y is 20.
        if (size.y <= view.height || max.y < view.y + view.height) offset.y = view.y + view.height - max.y;
        else if (min.y > view.y) offset.y = view.y - min.y;
    }
    return offset;
}

// Measured in the viewport's space, which stays put while the content moves, so dragging does not
// feed back into its own delta.
std::optional<Vector2> ScrollList::PointerInViewport(Vector2 screen) const {
    auto viewport = UiTree::Locate(GetGameObject());
    if (!viewport) return std::nullopt;
    return UiTree::ToLocal(viewport->ToScreen, screen);
}

Vector2 ScrollList::ContentPosition() const {
    auto* content = Content.Get();
    return content ? content->GetTransform().LocalPosition.Xy() : Vector2{};
}

void ScrollList::SetContentPosition(Vector2 position) {
    auto* content = Content.Get();
    if (!content) return;
    auto& local = content->GetTransform().LocalPosition;
    local.x = position.x;
    local.y = position.y;
}

}  // namespace engine
