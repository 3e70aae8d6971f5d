#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace thornvale::gallery {

// The line under the controls that says what they did.
class ControlsSummary : public engine::Component {
public:
    engine::Handle<engine::Text> Text;
    int Taps = 0;
    std::string Weapon = "Sword";
    int Volume = 5;

    void Refresh();

protected:
    void Start() override { Refresh(); }
};

}  // namespace thornvale::gallery
