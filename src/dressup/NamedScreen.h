#pragma once
// A screen with nothing of its own beyond its panel (the toolbar, the editor panel, the colour
// picker): its class name is given, and its owner may hook its opening and closing.

#include <functional>
#include <string>

#include "dressup/DressupScreen.h"

namespace thornvale::dressup {

class NamedScreen : public DressupScreen {
public:
    std::string Name;
    std::function<void()> Opening;
    std::function<void()> Closing;

    std::string ClassName() const override { return Name; }

protected:
    void OnOpen() override {
        if (Opening) Opening();
    }
    void OnClose() override {
        if (Closing) Closing();
    }
};

}  // namespace thornvale::dressup
