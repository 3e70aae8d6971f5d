#pragma once
// The inventory's item view: the hero's equipment over the shared stash, as tiles. A tap on a piece
// of the stash puts it on (in place of what the hero wore in that slot; a two-handed weapon and a
// shield do not go together, so one takes the other off) and a supply goes into the bag (at most
// BagSize stacks); a tap on something worn or carried puts it back in the stash. The two lists are
// the caller's, changed in place; OnChanged runs after each change.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/Item.h"

namespace thornvale {

class InventoryView : public engine::Component {
public:
    engine::Handle<engine::GameObject> EquippedGrid;
    engine::Handle<engine::GameObject> StashGrid;
    std::function<void()> OnChanged = [] {};

    void Initialize(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, int bagSize);
    void Refresh();

    // Each false, with nothing changed, when the move is not allowed. The item is held by value: it
    // may be an entry of the list it leaves.
    static bool Equip(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, ItemPtr item, int bagSize);
    static bool Unequip(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, ItemPtr item);

private:
    void Tap(const ItemPtr& item, bool worn);

    std::vector<ItemPtr>* _items = nullptr;
    std::vector<ItemPtr>* _equipped = nullptr;
    int _bagSize = 0;
};

}  // namespace thornvale
