#pragma once
// The hero dressed in a set of equipment, as the trader, the inventory and the hero selection show
// it: the character kit's character in its View (the front unless set; the trader's faces right),
// idling, drawn into the Stand element's rectangle (feet at its bottom, as tall as it fits). Dress is
// the one way in.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/kits/Character.h"
#include "engine/kits/CharacterAppearance.h"
#include "game/data/Item.h"

namespace thornvale {

class CharacterPreview : public engine::Component {
public:
    // The interface element the character stands in.
    engine::Handle<engine::GameObject> Stand;
    engine::CharacterView View = engine::CharacterView::Front;

    void Dress(const std::vector<ItemPtr>& equipment, const engine::CharacterAppearance& appearance);
    // The ids of the equipment worn now, in order.
    const std::vector<std::string>& Equipped() const { return _equipped; }
    // The character shown, once dressed; null before or without a stand.
    engine::Character* Character() const;

private:
    std::vector<std::string> _equipped;
};

}  // namespace thornvale
