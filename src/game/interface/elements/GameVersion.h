#pragma once

#include "engine/core/Component.h"

namespace thornvale {

// Shows "Version " and the application's version in the text on its object.
class GameVersion : public engine::Component {
protected:
    void Start() override;
};

}  // namespace thornvale
