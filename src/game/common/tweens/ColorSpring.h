#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "game/common/tweens/TweenBase.h"

namespace thornvale {

// Pulses the colour of the interface graphic on its object between From and To; the colour the
// graphic had when this component was added returns when it is disabled.
class ColorSpring : public TweenBase {
public:
    engine::Color From;
    engine::Color To;

protected:
    void Awake() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Graphic> _graphic;
    engine::Color _color;
};

}  // namespace thornvale
