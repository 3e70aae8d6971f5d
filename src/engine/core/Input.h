#pragma once
// Pointer and key input of the current frame, as plain structs the platform backend (or a scripted
// input file) fills in before the frame runs. Positions are window pixels, y growing downwards.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// Touch fingers and the mouse share one pointer model: the first finger down, or the left mouse
// button, is the primary pointer.
enum class PointerButton { Primary, Secondary };

struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    // Distinguishes fingers held at once; the mouse is pointer 0.
    int PointerId = 0;
    PointerButton Button = PointerButton::Primary;
    Vector2 Position;
};

struct KeyEvent {
    // Key names as SDL gives them for letters ("B", "E", "F1") and "Escape" for the back key.
    std::string Key;
    bool Down = true;
};

class Input {
public:
    // Called by the platform while it reads its events, before the frame.
    static void PushPointer(PointerEvent event) { _pointerEvents.push_back(event); }
    static void PushKey(KeyEvent event);

    // The events that arrived for this frame, in arrival order.
    static const std::vector<PointerEvent>& PointerEvents() { return _frameEvents; }
    static bool GetKey(const std::string& key) { return _held.contains(key); }
    // Went down in this frame.
    static bool GetKeyDown(const std::string& key) { return _pressedThisFrame.contains(key); }
    // The last known position of the primary pointer.
    static Vector2 PointerPosition() { return _pointerPosition; }
    // The primary pointer (the first finger or the left mouse button) is down.
    static bool PrimaryHeld() { return _primaryHeld; }

    // Typed text, apart from keys: what the platform's text input makes of the keyboard through its
    // layout, a phone's on-screen keyboard or an input method's finished word, in UTF-8. It comes
    // only while a field asks for it with StartTextInput.
    static void PushText(const std::string& utf8) { _text += utf8; }
    // The word an input method is still composing: shown by the field, not yet typed.
    static void SetComposition(std::string utf8) { _composition = std::move(utf8); }
    static const std::string& TextTyped() { return _frameText; }
    static const std::string& Composition() { return _composition; }
    // A field being edited asks for text: on a phone its keyboard shows. The area (window pixels) is
    // where the field is, so that an input method's candidates keep clear of it.
    static void StartTextInput(Rect area);
    static void StopTextInput();
    static bool TextInputActive() { return _textInput; }
    // Set by the platform: turns its text input on over an area, or off.
    static inline std::function<void(bool on, Rect area)> TextInputSwitch;

    // Makes the events pushed so far this frame's events; the frame loop calls it first.
    static void BeginFrame();
    static void Reset();

private:
    static inline std::vector<PointerEvent> _pointerEvents;
    static inline std::vector<PointerEvent> _frameEvents;
    static inline std::vector<KeyEvent> _keyEvents;
    static inline std::set<std::string> _held;
    static inline std::set<std::string> _pressedThisFrame;
    static inline Vector2 _pointerPosition;
    static inline bool _primaryHeld = false;
    static inline std::string _text;
    static inline std::string _frameText;
    static inline std::string _composition;
    static inline bool _textInput = false;
};

}  // namespace engine
