#pragma once

#include "engine/core/Component.h"

namespace thornvale {

// Destroys its object DelaySeconds of scaled time after it starts.
class SelfDestruct : public engine::Component {
public:
    float DelaySeconds = 1;

protected:
    void Start() override;
};

}  // namespace thornvale
