#pragma once

#include <string>

#include "game/common/Template.h"

namespace thornvale {

// A named attack effect of the catalogue: the animation trigger a skill fires with it and the
// effect template (its root holds an ActionFx).
class ActionAnimation {
public:
    std::string Name;
    std::string AnimationTrigger;
    Template EffectTemplate;
};

}  // namespace thornvale
