#pragma once
// The way back out of the developer scene: Escape (or the phone's Back key) loads the game's title
// menu, "Main".

#include "engine/core/Component.h"

namespace thornvale::gallery {

class EscapeToTitle : public engine::Component {
protected:
    void Update() override;
};

}  // namespace thornvale::gallery
