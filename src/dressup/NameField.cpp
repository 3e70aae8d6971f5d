#include "dressup/NameField.h"

#include <cctype>

#include "engine/core/Input.h"

namespace thornvale::dressup {

void NameField::SetValue(std::string value) {
    _value = std::move(value);
    if (auto* label = Label.Get()) label->SetText(_value + "|");
}

void NameField::Update() {
    std::string value = _value;
    if (engine::Input::GetKeyDown("Backspace") && !value.empty()) value.pop_back();
    if (engine::Input::GetKeyDown("Space") && value.size() < MaxLength) value += ' ';
    for (char key = 'A'; key <= 'Z'; ++key)
        if (engine::Input::GetKeyDown(std::string(1, key)) && value.size() < MaxLength)
            // A name starts with a capital, as names are written.
            value += value.empty() || value.back() == ' ' ? key : static_cast<char>(std::tolower(key));
    for (char key = '0'; key <= '9'; ++key)
        if (engine::Input::GetKeyDown(std::string(1, key)) && value.size() < MaxLength) value += key;
    if (value != _value) SetValue(std::move(value));
}

}  // namespace thornvale::dressup
