/*
 * Collects what the platform pushes between frames and hands it over in BeginFrame, so that what a
 * frame reads as events and typed text stays the same throughout it.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::PushKey(KeyEvent event) { _keyEvents.push_back(std::move(event)); }

void Input::BeginFrame() {
    _frameEvents = std::move(_pointerEvents);
    _pointerEvents.clear();
    for (const auto& e : _frameEvents) {
        if (e.PointerId == 0) _pointerPosition = e.Position;
        // Moves leave the held state alone; only a press or release of the primary button changes
        // it.
        if (e.Button == PointerButton::Primary && e.Phase != PointerPhase::Move)
            _primaryHeld = e.Phase == PointerPhase::Down;
    }
    _pressedThisFrame.clear();
    for (const auto& e : _keyEvents) {
        if (e.Down) {
            // A repeated down event for a held key is not a new press. A key pressed and released
            // within one frame still counts as pressed, though no longer held.
            if (_held.insert(e.Key).second) _pressedThisFrame.insert(e.Key);
        } else {
            _held.erase(e.Key);
        }
    }
    _keyEvents.clear();
    _frameText = std::move(_text);
    _text.clear();
}

void Input::StartTextInput(Rect area) {
    _textInput = true;
    if (TextInputSwitch) TextInputSwitch(true, area);
}

void Input::StopTextInput() {
    if (!_textInput) return;
    _textInput = false;
    // Text not yet handed to a frame is dropped, so it cannot reach the next field.
    _text.clear();
    _composition.clear();
    if (TextInputSwitch) TextInputSwitch(false, {});
}

void Input::Reset() {
    _pointerEvents.clear();
    _frameEvents.clear();
    _keyEvents.clear();
    _held.clear();
    _pressedThisFrame.clear();
    _pointerPosition = {};
    _primaryHeld = false;
    _text.clear();
    _frameText.clear();
    _composition.clear();
    _textInput = false;
}

}  // namespace engine
