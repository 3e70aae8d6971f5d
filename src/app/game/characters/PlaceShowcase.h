#pragma once
// The battle's places behind the Characters scene, one at a time: NextPlace steps through none and
// each place; the one shown walks on as a battle does, a step a second, and starts again from the
// beginning once it has walked as far as a location's stages go.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/battle/ParallaxBackground.h"

namespace thornvale {

class PlaceShowcase : public engine::Component {
public:
    std::vector<engine::Handle<ParallaxBackground>> Places;
    engine::Handle<engine::Text> Label;

    void NextPlace();

protected:
    void Start() override { ShowLabel(); }
    void Update() override;

private:
    // -1: no place shown.
    int _shown = -1;
    int _steps = 0;
    float _sinceStep = 0;

    ParallaxBackground* Shown() const;
    void ShowLabel();
};

}  // namespace thornvale
