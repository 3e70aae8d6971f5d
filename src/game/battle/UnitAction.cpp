/*
 * Linear searches over one blow's own lists; an empty list matches nothing, and only an entry's
 * Element is compared.
 */
#include "game/battle/UnitAction.h"

#include <algorithm>

namespace thornvale {

bool UnitAction::HasTag(ActionTag tag) const { return std::ranges::find(Tags, tag) != Tags.end(); }

bool UnitAction::HasElement(ElementId element) const {
    return std::ranges::any_of(Damage, [element](const ElementValue& e) { return e.Element == element; });
}

}  // namespace thornvale
