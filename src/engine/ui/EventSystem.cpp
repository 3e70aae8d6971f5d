/*
 * Turns raw pointer events into enter, exit, down, up, click and drag calls on components. Each
 * event is hit-tested against the scene, then compared with the state kept for its pointer: what
 * it hovers, what it pressed and what it may drag. Down chooses the press and drag targets, Move
 * may trade the press for a drag, and Up ends whichever is left. Handlers run in the middle of
 * this and may change the scene, so targets are held as handles and read again before each send.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/LogException.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// PixelScale comes from the node that was hit and turns the drag threshold into window pixels.
struct Hit {
    GameObject* Object = nullptr;
    float PixelScale = 1;
};

// The far edges are excluded, so two clips side by side never both claim a point on their shared
// border.
bool Inside(const ClipRect& clip, Vector2 p) {
    return p.x >= clip.X && p.x < clip.X + clip.Width && p.y >= clip.Y && p.y < clip.Y + clip.Height;
}

// A node takes the pointer if the point is inside its clip, at least one active graphic is a
// raycast target, and the point, mapped into the node's own space, lies in its area. The clip is
// tested in screen space, before the mapping.
bool Takes(const UiNode& node, Vector2 screen) {
    if (!node.Raycastable || (node.Clip && !Inside(*node.Clip, screen))) return false;
    bool target = false;
    for (auto* graphic : node.Object->GetComponents<Graphic>())
        if (graphic->RaycastTarget && graphic->IsActiveAndEnabled()) target = true;
    if (!target) return false;
    auto local = UiTree::ToLocal(node.ToScreen, screen);
    if (!local) return false;
    Rect area = node.Local;
    // Small controls get a larger touch area, grown evenly around the centre. A 60 by 30 control
    // with a MinHitSize of 80 by 80 gains 10 on the left and right and 25 above and below.
    if (auto* control = node.Object->GetComponent<Selectable>(); control && control->IsActiveAndEnabled()) {
        const float grow = std::max(0.0f, control->MinHitSize.x - area.width);
        const float rise = std::max(0.0f, control->MinHitSize.y - area.height);
        area = {area.x - grow * 0.5f, area.y - rise * 0.5f, area.width + grow, area.height + rise};
    }
    return area.Contains(*local);
}

// Canvases and nodes come in drawing order, so both are walked backwards to find the topmost taker
// first.
Hit RaycastHit(const Scene& scene, Vector2 screen) {
    static std::vector<UiNode> nodes;
    auto canvases = UiTree::Canvases(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UiTree::Walk(**it, nodes);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            if (Takes(*node, screen)) return {node->Object, node->PixelScale};
    }
    return {};
}

template <class H>
bool Handles(const GameObject& object) {
    for (auto* component : object.GetComponents<Component>())
        if (ComponentCast<H>(component) && component->IsActiveAndEnabled()) return true;
    return false;
}

// Any one of the three handlers makes an object a press target, so an object that only handles
// releases can still capture a press.
bool HandlesPress(const GameObject& object) {
    return Handles<PointerDownHandler>(object) || Handles<PointerUpHandler>(object) ||
           Handles<PointerClickHandler>(object);
}

// The object itself or its nearest ancestor that passes the test.
template <class Test>
GameObject* Nearest(GameObject* object, Test test) {
    for (auto* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent())
        if (test(node->GetGameObject())) return &node->GetGameObject();
    return nullptr;
}

// Calls every active handler of type H on the object. The state is checked before each call,
// because an earlier handler may have disabled a component or destroyed the object. An exception
// is logged and the remaining handlers still run.
template <class H, class Call>
void Send(GameObject* object, Call call) {
    if (!object) return;
    for (auto* component : object->GetComponents<Component>()) {
        auto* handler = ComponentCast<H>(component);
        if (!handler || !component->IsActiveAndEnabled() || object->IsDestroyed()) continue;
        try {
            call(*handler);
        } catch (...) {
            LogException(std::current_exception(), "a pointer handler of '" + object->Name + "'");
        }
    }
}

// The object first, then its ancestors up to the root; empty for null.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (auto* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent())
        chain.push_back(&node->GetGameObject());
    return chain;
}

}  // namespace

void EventSystem::Process(const Scene& scene, const std::vector<PointerEvent>& events) {
    for (const auto& event : events) {
        // The first event of an unknown pointer creates its state.
        auto& pointer = _pointers[event.PointerId];
        switch (event.Phase) {
            case PointerPhase::Down: Down(scene, pointer, event); break;
            case PointerPhase::Move: Move(scene, pointer, event); break;
            case PointerPhase::Up: Up(scene, pointer, event); break;
        }
        // A lifted finger is gone; the mouse stays where it is.
        if (event.Phase == PointerPhase::Up && event.PointerId != 0) {
            // Sends the exits while the pointer's state still exists; erasing it first would leave
            // elements hovered.
            Hover(pointer, nullptr, event);
            _pointers.erase(event.PointerId);
        }
    }
}

GameObject* EventSystem::Raycast(const Scene& scene, Vector2 screen) { return RaycastHit(scene, screen).Object; }

namespace {

PointerEventData DataOf(const PointerEvent& event, PointerButton button, Vector2 pressPosition, Vector2 delta) {
    PointerEventData data;
    data.PointerId = event.PointerId;
    data.Button = button;
    data.Position = event.Position;
    data.PressPosition = pressPosition;
    data.Delta = delta;
    return data;
}

}  // namespace

void EventSystem::Down(const Scene& scene, Pointer& pointer, const PointerEvent& event) {
    const Hit hit = RaycastHit(scene, event.Position);
    // Hovering is updated first, so an element is entered before it is pressed.
    Hover(pointer, hit.Object, event);
    // One press per pointer: another button of a held mouse changes nothing.
    if (pointer.Held) return;
    pointer.Held = true;
    pointer.Dragging = false;
    pointer.Button = event.Button;
    pointer.PressPosition = event.Position;
    pointer.LastPosition = event.Position;
    // Fixed for the whole press: at a scale of 1.5, the 10 reference pixels become 15 window
    // pixels. With nothing hit the scale is 1.
    pointer.Threshold = DragThreshold * hit.PixelScale;
    pointer.Pressed = Nearest(hit.Object, HandlesPress);
    // Found separately from the press target, so a button inside a scrolling list can be pressed
    // while the list waits for a drag.
    pointer.Dragged = event.Button == PointerButton::Primary ? Nearest(hit.Object, Handles<DragHandler>) : nullptr;
    const auto data = DataOf(event, event.Button, event.Position, {});
    Send<PointerDownHandler>(pointer.Pressed.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(const Scene& scene, Pointer& pointer, const PointerEvent& event) {
    // Hovering follows the pointer even when no button is held.
    Hover(pointer, RaycastHit(scene, event.Position).Object, event);
    if (!pointer.Held) return;
    const Vector2 delta = event.Position - pointer.LastPosition;
    pointer.LastPosition = event.Position;
    if (!pointer.Dragging && pointer.Dragged &&
        Vector2::Distance(event.Position, pointer.PressPosition) >= pointer.Threshold) {
        // The press is released before the drag begins, and clearing Pressed keeps the later Up
        // from clicking.
        pointer.Dragging = true;
        const auto cancel = DataOf(event, pointer.Button, pointer.PressPosition, {});
        Send<PointerUpHandler>(pointer.Pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(cancel); });
        pointer.Pressed = nullptr;
        // The begin delta covers the whole way since the press, while the OnDrag that follows in
        // the same move carries only the last step. With a threshold of 10, a press at x 0 and
        // moves to 6 and 12 give a begin delta of 12, then a drag delta of 6.
        const auto begin = DataOf(event, pointer.Button, pointer.PressPosition, event.Position - pointer.PressPosition);
        Send<DragHandler>(pointer.Dragged.Get(), [&](DragHandler& h) { h.OnBeginDrag(begin); });
    }
    if (pointer.Dragging) {
        const auto data = DataOf(event, pointer.Button, pointer.PressPosition, delta);
        Send<DragHandler>(pointer.Dragged.Get(), [&](DragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Up(const Scene& scene, Pointer& pointer, const PointerEvent& event) {
    const Hit hit = RaycastHit(scene, event.Position);
    // Releasing a button other than the one that started the press leaves the press alone.
    if (pointer.Held && event.Button == pointer.Button) {
        pointer.Held = false;
        const auto data = DataOf(event, pointer.Button, pointer.PressPosition, event.Position - pointer.LastPosition);
        if (pointer.Dragging) {
            pointer.Dragging = false;
            Send<DragHandler>(pointer.Dragged.Get(), [&](DragHandler& h) { h.OnEndDrag(data); });
        } else if (auto* pressed = pointer.Pressed.Get()) {
            Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            // Compares press targets, not the raw hits, so pressing a button's label and releasing
            // over its icon still clicks. Pressed is read again for the click because OnPointerUp
            // has run in between.
            if (pointer.Button == PointerButton::Primary && Nearest(hit.Object, HandlesPress) == pressed)
                Send<PointerClickHandler>(pointer.Pressed.Get(),
                                          [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        }
        pointer.Pressed = nullptr;
        pointer.Dragged = nullptr;
    }
    Hover(pointer, hit.Object, event);
}

// Only the difference between the two ancestor chains is told. Moving from button A to button B in
// one panel exits A and enters B, and the panel hears nothing. Exits run from the innermost object
// outwards, enters from the outermost inwards.
void EventSystem::Hover(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    GameObject* before = pointer.Hovered.Get();
    if (before == hit) return;
    const auto left = Chain(before);
    const auto entered = Chain(hit);
    // Stored before any handler runs, so the new state already holds during the calls.
    pointer.Hovered = hit;
    const auto data = DataOf(event, event.Button, pointer.PressPosition, {});
    for (auto* object : left)
        if (std::find(entered.begin(), entered.end(), object) == entered.end())
            Send<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (std::find(left.begin(), left.end(), *it) == left.end())
            Send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine
