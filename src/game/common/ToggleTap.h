#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace thornvale {

// Fires OnClick each time the toggle on its object turns on (turning off fires nothing).
class ToggleTap : public engine::Component {
public:
    engine::Event<> OnClick;

protected:
    void Start() override;
};

}  // namespace thornvale
