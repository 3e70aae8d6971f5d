#pragma once
// Interfaces a component implements to hear the pointer over its element. The event system finds
// the topmost element under the pointer and calls the handlers on it, or on its nearest ancestor
// that has one.

#include "engine/core/Input.h"
#include "engine/core/Vector2.h"

namespace engine {

struct PointerEventData {
    int PointerId = 0;
    PointerButton Button = PointerButton::Primary;
    // Window pixels, y downwards.
    Vector2 Position;
    // Where the press began, and how far the pointer moved since the last drag event.
    Vector2 PressPosition;
    Vector2 Delta;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
// Sent to the element that got the down, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Down and up on the same element without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
