#pragma once
// Wires a control of a screen to one of the screen's operations, through a handle: a tap after the
// screen is gone does nothing.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace thornvale {

// The operation may be one the screen inherits (Close of any screen).
template <class T, class Owner>
void Bind(engine::Button& button, engine::Handle<T> screen, void (Owner::*action)()) {
    button.OnClick.AddListener([screen, action] {
        if (auto* target = screen.Get()) (target->*action)();
    });
}

}  // namespace thornvale
