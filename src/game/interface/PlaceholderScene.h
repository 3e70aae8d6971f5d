#pragma once
// Stands in a scene whose content is not built yet ("StoryComics", "StoryDialog"): when the scene
// starts it says so in the message box and, once the player answers (OK, a tap outside, Back or
// Escape), takes them back to the title menu.

#include "engine/core/Component.h"

namespace thornvale {

class PlaceholderScene : public engine::Component {
protected:
    void Start() override;
};

}  // namespace thornvale
