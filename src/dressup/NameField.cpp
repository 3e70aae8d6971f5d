/*
 * Edits a short UTF-8 name. Edit and StopEditing switch the platform's text input and the _editing
 * flag together, and Update acts only in between, passing typed text to Type and Backspace to
 * Erase. Both work on whole code points, and the changes are drawn through Refresh.
 */
#include "dressup/NameField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace thornvale::dressup {
namespace {

// UTF-8 continuation bytes have the top bits 10; the mask keeps just those two bits.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t NameField::Letters(const std::string& utf8) {
    std::size_t letters = 0;
    for (char byte : utf8)
        if (!Continues(byte)) ++letters;
    return letters;
}

// Takes the text as given: the length limit and the character filter are applied in Type.
void NameField::SetValue(std::string value) {
    _value = std::move(value);
    Refresh();
}

void NameField::Edit() {
    const auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    engine::Input::StartTextInput(rect ? rect->ScreenRect() : engine::Rect{});
    _editing = true;
    Refresh();
}

void NameField::StopEditing() {
    // Closing the screen and disabling the field can both end editing; the second call does
    // nothing.
    if (!_editing) return;
    _editing = false;
    _composition.clear();
    engine::Input::StopTextInput();
    Refresh();
}

void NameField::OnDisable() { StopEditing(); }

void NameField::Type(const std::string& utf8) {
    std::size_t letters = Letters(_value);
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i + 1;
        while (end < utf8.size() && Continues(utf8[end])) ++end;
        const unsigned char first = static_cast<unsigned char>(utf8[i]);
        // Judged by the first byte alone. Multi-byte letters start above 0x7F and pass, while
        // brackets would be read as markup by the label.
        const bool shown = first >= 0x20 && first != 0x7F && first != '<' && first != '>';
        // With 15 letters present, typing "ab" adds the "a" and drops the "b".
        if (shown && letters < MaxLength) {
            _value.append(utf8, i, end - i);
            ++letters;
        }
        i = end;
    }
    Refresh();
}

void NameField::Erase() {
    while (!_value.empty()) {
        const char last = _value.back();
        _value.pop_back();
        // Continuation bytes are removed until the letter's first byte has gone too: "é" (C3 A9)
        // takes two turns.
        if (!Continues(last)) break;
    }
    Refresh();
}

void NameField::Update() {
    if (!_editing) return;
    if (!engine::Input::TextTyped().empty()) Type(engine::Input::TextTyped());
    // During a composition Backspace belongs to the input method and must not shorten the finished
    // text.
    if (engine::Input::GetKeyDown("Backspace") && engine::Input::Composition().empty()) Erase();
    if (engine::Input::Composition() != _composition) {
        _composition = engine::Input::Composition();
        Refresh();
    }
}

void NameField::Refresh() {
    auto* label = Label.Get();
    if (!label) return;
    std::string shown = _value;
    if (!_composition.empty()) shown += "<color=#8A8A8A>" + _composition + "</color>";
    if (_editing) shown += "|";
    label->SetText(shown);
}

}  // namespace thornvale::dressup
