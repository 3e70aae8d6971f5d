/*
 * Moves items between two lists and redraws them as tiles. Initialize stores the lists and calls
 * Refresh, whose tiles lead back to Tap; Tap tries Equip or Unequip, and only a successful move
 * redraws the grids and then runs OnChanged. The moves themselves are static and work on any two
 * lists.
 */
#include "game/interface/elements/InventoryView.h"

#include <algorithm>

#include "game/interface/elements/ItemList.h"

namespace thornvale {
namespace {

// On a merge only the count is carried over and the passed item is not added, so it must already
// be out of its old list.
void Stash(std::vector<ItemPtr>& items, const ItemPtr& item) {
    auto stack = std::ranges::find_if(items, [&](const ItemPtr& held) { return held->StacksWith(*item); });
    if (stack != items.end()) (*stack)->Count += item->Count;
    else items.push_back(item);
}

bool Wearable(ItemType type) {
    return type == ItemType::Armor || type == ItemType::Helmet || type == ItemType::Weapon || type == ItemType::Shield;
}

}  // namespace

bool InventoryView::Equip(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, ItemPtr item, int bagSize) {
    if (std::ranges::find(items, item) == items.end()) return false;
    const auto params = item->Params();
    if (params->Type == ItemType::Supply) {
        const auto carried = std::ranges::count_if(
            equipped, [](const ItemPtr& held) { return held->Params()->Type == ItemType::Supply; });
        // A supply that stacks with a carried one goes in even when the bag is full, since it
        // takes no new place. The whole stack moves at once.
        auto stack = std::ranges::find_if(equipped, [&](const ItemPtr& held) { return held->StacksWith(*item); });
        if (stack != equipped.end()) {
            (*stack)->Count += item->Count;
        } else {
            if (carried >= bagSize) return false;
            equipped.push_back(item);
        }
        std::erase(items, item);
        return true;
    }
    if (!Wearable(params->Type)) return false;
    // What comes off: the piece of the same slot, and a shield under a two-handed weapon or the other
    // way round.
    const bool twoHanded = params->Type == ItemType::Weapon && item->IsTwoHanded();
    // Collected first and removed afterwards, because erasing from equipped inside the loop over
    // it would break the iteration.
    std::vector<ItemPtr> off;
    for (const auto& held : equipped) {
        const auto type = held->Params()->Type;
        if (type == params->Type || (twoHanded && type == ItemType::Shield) ||
            (params->Type == ItemType::Shield && type == ItemType::Weapon && held->IsTwoHanded()))
            off.push_back(held);
    }
    for (const auto& held : off) {
        std::erase(equipped, held);
        Stash(items, held);
    }
    // Only one piece is worn: from a stack of 3, a clone with count 1 goes on and 2 stay behind.
    // The last one takes its entry out of the list.
    auto worn = item->Clone();
    worn->Count = 1;
    if (--item->Count <= 0) std::erase(items, item);
    equipped.push_back(worn);
    return true;
}

bool InventoryView::Unequip(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, ItemPtr item) {
    if (std::ranges::find(equipped, item) == equipped.end()) return false;
    std::erase(equipped, item);
    Stash(items, item);
    return true;
}

void InventoryView::Initialize(std::vector<ItemPtr>& items, std::vector<ItemPtr>& equipped, int bagSize) {
    // Only pointers are kept, so both lists must outlive their use by this view.
    _items = &items;
    _equipped = &equipped;
    _bagSize = bagSize;
    Refresh();
}

void InventoryView::Refresh() {
    if (!_items) return;
    const engine::Handle<InventoryView> self(this);
    for (auto [grid, list, worn] :
         {std::tuple{EquippedGrid.Get(), _equipped, true}, std::tuple{StashGrid.Get(), _items, false}}) {
        if (!grid) continue;
        std::vector<ItemPtr> shown;
        // Currency gets no tile but stays in the list itself.
        std::ranges::copy_if(*list, std::back_inserter(shown),
                             [](const ItemPtr& item) { return item->Id != ItemList::Currency; });
        // The handle lets a tap that arrives after the view is gone do nothing.
        ItemList::Show(*grid, shown, nullptr, [self, worn](const ItemPtr& item) {
            if (auto* view = self.Get()) view->Tap(item, worn);
        });
    }
}

void InventoryView::Tap(const ItemPtr& item, bool worn) {
    const bool changed = worn ? Unequip(*_items, *_equipped, item) : Equip(*_items, *_equipped, item, _bagSize);
    if (!changed) return;
    Refresh();
    OnChanged();
}

}  // namespace thornvale
