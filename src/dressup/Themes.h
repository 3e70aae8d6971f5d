#pragma once
// The current colour theme of the mode (0 blue, 1 pink). Applying a different one raises
// ThemeChanged, which every ThemeLink follows, and gives the cameras their background for it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/common/SceneSingleton.h"

namespace thornvale::dressup {

class Themes : public engine::Component, public SceneSingleton<Themes> {
public:
    Themes() : SceneSingleton(this) {}
    engine::Event<int> ThemeChanged;

    int Theme() const { return _theme; }
    void Apply(int theme);

private:
    int _theme = 0;
};

}  // namespace thornvale::dressup
