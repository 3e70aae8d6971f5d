/*
 * Answers questions about an item's kind by asking the shared GetParams hook anew on each call;
 * the item itself caches nothing.
 */
#include "game/data/Item.h"

#include <stdexcept>

namespace thornvale {

std::function<ItemParamsPtr(const Item&)> Item::GetParams;

ItemParamsPtr Item::Params() const {
    // Calling an empty std::function would throw std::bad_function_call, which would not name the
    // cause.
    if (!GetParams) throw std::logic_error("Item parameters are not available before start-up.");
    return GetParams(*this);
}

bool Item::IsEquipment() const {
    auto type = Params()->Type;
    return type == ItemType::Armor || type == ItemType::Helmet || type == ItemType::Weapon || type == ItemType::Shield;
}

bool Item::IsShield() const { return Params()->Type == ItemType::Shield; }

bool Item::IsMelee() const {
    auto params = Params();
    return params->Type == ItemType::Weapon && params->Class != ItemClass::Bow;
}

}  // namespace thornvale
