#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/common/SceneSingleton.h"
#include "game/data/ElementDamage.h"

namespace thornvale {

// Which extra impact effect shows for each element a blow carries.
class ElementDamageList : public engine::Component, public SceneSingleton<ElementDamageList> {
public:
    std::vector<ElementDamage> ElementalDamage;
    ElementDamageList() : SceneSingleton(this) {}

    // The entry of the element, or none; two entries of one element are a data error.
    const ElementDamage* Find(ElementId element) const;
};

}  // namespace thornvale
