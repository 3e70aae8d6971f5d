#pragma once

#include <string>

#include "game/common/Template.h"
#include "game/enums/ElementId.h"

namespace thornvale {

// The extra impact shown for an element a blow carries: an attack effect that only shows (its
// ActionFx is not a Parent).
class ElementDamage {
public:
    std::string Name;
    ElementId Element = ElementId::Physic;
    Template EffectTemplate;
};

}  // namespace thornvale
