#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace thornvale {

// Shows the application's version in the player's language ("Version 0.1.0") in the text on its
// object, again after each language switch.
class GameVersion : public engine::Component {
public:
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::ListenerId _listener = 0;
};

}  // namespace thornvale
