#pragma once
// The set-up every modal screen shares (settings, pause, the message box, and the screens to come
// that open over others): it opens at once on top of the other screens, over a dimmer of its own
// that rises behind its panel, and its panel pops in.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Style.h"

namespace thornvale {

class ModalScreen {
public:
    // The screen's root object, filling the parent, with the screen component and its dimmer; what
    // is made under it next is drawn over the dimmer.
    template <class T>
    static T& Create(engine::Transform& parent, const std::string& name) {
        auto& screen = Style::Fill(parent, name).AddComponent<T>();
        SetUp(screen);
        return screen;
    }

    // A framed panel of `size` in the middle of the screen that pops in: the screen's Panel.
    static engine::GameObject& FramedPanel(BaseInterface& screen, engine::Vector2 size);
    // Makes `panel` the screen's Panel, popping in.
    static void UsePanel(BaseInterface& screen, engine::GameObject& panel);

private:
    static void SetUp(BaseInterface& screen);
};

}  // namespace thornvale
