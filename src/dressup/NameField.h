#pragma once
// A one-line name typed through the platform's text input: a desktop keyboard through its layout, a
// phone's on-screen keyboard (shown while the field is edited), an input method's finished words.
// At most MaxLength letters (a Cyrillic letter counts once, though it is two bytes); Backspace takes
// the last one off. While it is edited it shows the word an input method is still composing, in
// grey, and a caret.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace thornvale::dressup {

class NameField : public engine::Component {
public:
    static constexpr std::size_t MaxLength = 16;

    engine::Handle<engine::Text> Label;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    // Starts taking text over the field's place on the screen; a tap on the field calls it again
    // (a phone player may have put the keyboard away).
    void Edit();
    void StopEditing();
    bool Editing() const { return _editing; }
    // Adds typed text; control characters and the text markup's brackets are left out, and what
    // goes past MaxLength.
    void Type(const std::string& utf8);
    void Erase();

    // Letters (code points) of UTF-8 text.
    static std::size_t Letters(const std::string& utf8);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _value;
    std::string _composition;
    bool _editing = false;
};

}  // namespace thornvale::dressup
