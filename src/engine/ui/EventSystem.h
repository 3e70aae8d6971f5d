#pragma once
// Routes the frame's pointer events to interface elements. Hit testing walks the canvases topmost
// first, and each canvas's elements children last to first; it skips inactive objects, disabled
// graphics, graphics that are no raycast target (the pointer passes through them) and everything
// under a canvas group that is not interactable or does not block raycasts, and honours the clipping
// of scrolling lists. The first graphic hit blocks the pointer: it is the element the events are
// about, and each goes to the nearest object, from the element up, that handles it.
//
// Each pointer (the mouse, every finger) has its own press. A press captures the element that took
// it: the release goes to it wherever the pointer is, and it is clicked only when the release is
// over it again. A primary pointer that moves past DragThreshold reference pixels while pressed
// starts a drag on the nearest drag handler (a scrolling list, a slider) and cancels the press (its
// element gets the release, but no click). Only the primary button clicks and drags; the mouse's
// other button presses and releases.

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace engine {

class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    // The input stage of the frame: one system routes every frame's events to the active scene.
    void Process(const Scene& scene, const std::vector<PointerEvent>& events);
    // The element that takes a pointer at the window pixel, or null: whether a tap is the
    // interface's or goes to the world below.
    static GameObject* Raycast(const Scene& scene, Vector2 screen);

private:
    struct Pointer {
        Handle<GameObject> Hovered;
        Handle<GameObject> Pressed;
        Handle<GameObject> Dragged;
        bool Held = false;
        bool Dragging = false;
        PointerButton Button = PointerButton::Primary;
        Vector2 PressPosition;
        Vector2 LastPosition;
        // Window pixels a move must pass to start a drag.
        float Threshold = DragThreshold;
    };

    void Down(const Scene& scene, Pointer& pointer, const PointerEvent& event);
    void Move(const Scene& scene, Pointer& pointer, const PointerEvent& event);
    void Up(const Scene& scene, Pointer& pointer, const PointerEvent& event);
    void Hover(Pointer& pointer, GameObject* hit, const PointerEvent& event);

    std::map<int, Pointer> _pointers;
};

}  // namespace engine
