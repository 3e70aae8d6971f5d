/*
 * Finds an element's entry in ElementalDamage by giving SingleOrNone a match on the Element field.
 */
#include "game/battle/ElementDamageList.h"

#include "game/common/SingleOrNone.h"

namespace thornvale {

const ElementDamage* ElementDamageList::Find(ElementId element) const {
    return SingleOrNone(ElementalDamage, [element](const ElementDamage& e) { return e.Element == element; });
}

}  // namespace thornvale
