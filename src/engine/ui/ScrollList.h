#pragma once
// A scrolling list: its element is the viewport, which clips what it holds, and Content (a child of
// the viewport) is dragged inside it along the allowed axes. Released, the content coasts on
// (inertia, on the real clock, so lists scroll while the game is paused) and springs back when it
// was pulled past its ends; content smaller than the viewport rests at the top (or left). Drags
// reach the list from anything inside it once the pointer moved past the event system's threshold;
// give the viewport a raycast-target image so drags on empty space reach it too.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollList : public Component, public DragHandler {
public:
    Handle<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    // The share of its speed the coasting content keeps after a second.
    float DecelerationRate = 0.135f;
    // Seconds, about, the content takes to spring back inside.
    float Elasticity = 0.1f;

    // Reference pixels per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // How far the content, moved by delta, lies outside where it may rest (what to add to bring it back).
    Vector2 OutOfBounds(Vector2 delta) const;
    std::optional<Vector2> PointerInViewport(Vector2 screen) const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);

    bool _dragging = false;
    int _pointer = 0;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
};

}  // namespace engine
