/*
 * Converts the appearance to and from its stored JSON text, and finds equipped items by the type
 * in their parameters, which requires the Item::GetParams hook.
 */
#include "game/data/HumanoidParams.h"

#include "game/common/SingleOrNone.h"

namespace thornvale {

engine::CharacterAppearance HumanoidParams::Appearance() const {
    return engine::CharacterAppearance::FromJson(AppearanceJson);
}

void HumanoidParams::SetAppearance(const engine::CharacterAppearance& appearance) {
    AppearanceJson = appearance.ToJson();
}

ItemPtr HumanoidParams::Weapon() const { return FindEquipped(ItemType::Weapon); }

ItemPtr HumanoidParams::FindEquipped(ItemType type) const {
    // No match becomes a null pointer, which callers must test.
    auto* found = SingleOrNone(Equipped, [&](const ItemPtr& item) { return item->Params()->Type == type; });
    return found ? *found : nullptr;
}

}  // namespace thornvale
