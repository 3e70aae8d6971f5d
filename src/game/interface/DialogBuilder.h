#pragma once
// Builds the message box on its own canvas, above every other: a box of a message, the detail of an
// error under it and the row of its two buttons, and the tap outside the box that dismisses it.

#include "engine/core/Scene.h"
#include "game/interface/Dialog.h"

namespace thornvale {

class DialogBuilder {
public:
    static Dialog& Build(engine::Scene& scene);
};

}  // namespace thornvale
