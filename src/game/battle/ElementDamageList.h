#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/data/ElementDamage.h"

namespace thornvale {

// Which extra impact effect shows for each element a blow carries.
class ElementDamageList : public engine::Component {
public:
    std::vector<ElementDamage> ElementalDamage;
    static inline ElementDamageList* Instance = nullptr;

    // The entry of the element, or none; two entries of one element are a data error.
    const ElementDamage* Find(ElementId element) const;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace thornvale
