#pragma once
// The hero dressed in a set of equipment, as the trader and the inventory show it. Until the
// character kit draws the dressed character here, the preview shows the pieces worn as tiles on a
// stand; Dress is the one way in, so the kit's character replaces the stand without the screens
// changing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/kits/CharacterAppearance.h"
#include "game/data/Item.h"

namespace thornvale {

class CharacterPreview : public engine::Component {
public:
    // Where the worn pieces are shown.
    engine::Handle<engine::GameObject> Stand;

    void Dress(const std::vector<ItemPtr>& equipment, const engine::CharacterAppearance& appearance);
    // The ids of the equipment worn now, in order.
    const std::vector<std::string>& Equipped() const { return _equipped; }

private:
    std::vector<std::string> _equipped;
};

}  // namespace thornvale
