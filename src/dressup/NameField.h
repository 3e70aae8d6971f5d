#pragma once
// A one-line name typed on the keyboard: letters, digits, spaces and backspace, at most MaxLength
// characters; the text shows a caret while it is empty.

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

protected:
    void Update() override;

private:
    std::string _value;
};

}  // namespace thornvale::dressup
