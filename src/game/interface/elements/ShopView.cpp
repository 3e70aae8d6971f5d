/*
 * Trades single units between two item lists owned by the caller and redraws both sides after each
 * change. Initialize stores pointers to the lists, so it must run before a selection or a trade,
 * and the lists must outlive their use here. A click on a tile leads to Select, which redraws the
 * grids, purses and buttons; Buy and Sell check the selected side and pass the price to Trade,
 * which moves the item and the gold.
 */
#include "game/interface/elements/ShopView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "game/interface/elements/ItemList.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

// Returns a pointer into the vector, valid until the next insertion or removal.
ItemPtr* ShopFindStack(std::vector<ItemPtr>& items, const Item& item) {
    auto it = std::ranges::find_if(items, [&](const ItemPtr& held) { return held->StacksWith(item); });
    return it == items.end() ? nullptr : &*it;
}

void Add(std::vector<ItemPtr>& items, const Item& item, int count) {
    if (auto* stack = ShopFindStack(items, item)) {
        (*stack)->Count += count;
        return;
    }
    // The receiving list gets an entry of its own, so its Count changes apart from the seller's.
    auto copy = item.Clone();
    copy->Count = count;
    items.push_back(copy);
}

void Take(std::vector<ItemPtr>& items, const Item& item, int count) {
    auto* stack = ShopFindStack(items, item);
    if (!stack) return;
    // A copy of the pointer, not a reference into the vector: erase shifts elements while it
    // compares them with this value.
    auto held = *stack;
    held->Count -= count;
    if (held->Count <= 0) std::erase(items, held);
}

}  // namespace

int ShopView::BuyPrice(const Item& item) { return item.Params()->Price; }

// Integer division: a price of 15 sells for 7, and a price of 1 for 0.
int ShopView::SalePrice(const Item& item) { return item.Params()->Price / 2; }

int ShopView::Purse(const std::vector<ItemPtr>& items) {
    int sum = 0;
    for (const auto& item : items)
        if (item->Id == Currency) sum += item->Count;
    return sum;
}

void ShopView::Initialize(std::vector<ItemPtr>& trader, std::vector<ItemPtr>& bag) {
    _trader = &trader;
    _bag = &bag;
    SelectedItem.reset();
    Refresh(Side::Trader);
    Refresh(Side::Bag);
    ShowSelection();
}

void ShopView::SetFilter(Side side, Filter filter) {
    (side == Side::Trader ? _traderFilter : _bagFilter) = std::move(filter);
}

std::vector<ItemPtr> ShopView::Shown(Side side) const {
    std::vector<ItemPtr> shown;
    if (!_trader) return shown;
    const auto& filter = side == Side::Trader ? _traderFilter : _bagFilter;
    for (const auto& item : List(side))
        if (item->Id != Currency && (!filter || filter(*item))) shown.push_back(item);
    return shown;
}

void ShopView::Refresh(Side side) {
    auto* grid = (side == Side::Trader ? TraderGrid : BagGrid).Get();
    if (grid)
        ItemList::Show(*grid, Shown(side), SelectedItem,
                       [self = engine::Handle<ShopView>(this), side](const ItemPtr& item) {
                           // The handle is resolved at the click, so a callback that outlives the
                           // view does nothing.
                           if (auto* view = self.Get()) view->Select(item, side);
                       });
    if (auto* purse = (side == Side::Trader ? TraderPurse : BagPurse).Get())
        purse->SetText(std::to_string(Purse(List(side))) + "<sprite=0>");
}

void ShopView::Select(const ItemPtr& item, Side side) {
    SelectedItem = item;
    SelectedSide = side;
    Refresh(Side::Trader);
    Refresh(Side::Bag);
    ShowSelection();
    OnRefresh(SelectedItem);
}

void ShopView::ShowSelection() {
    auto* item = SelectedItem.get();
    if (auto* name = SelectedName.Get()) {
        if (!item) name->SetText("");
        else {
            const bool buying = SelectedSide == Side::Trader;
            name->SetText(ItemTile::Name(*item) + "  <color=#FFD678>" +
                          std::to_string(buying ? BuyPrice(*item) : SalePrice(*item)) + "</color>");
        }
    }
    if (auto* buy = BuyButton.Get()) {
        buy->GetGameObject().SetActive(item && SelectedSide == Side::Trader);
        // The item test comes first: before Initialize nothing is selected and the list pointers
        // are still null.
        buy->SetInteractable(item && Purse(*_bag) >= BuyPrice(*item));
    }
    if (auto* sell = SellButton.Get()) {
        sell->GetGameObject().SetActive(item && SelectedSide == Side::Bag);
        sell->SetInteractable(item && Purse(*_trader) >= SalePrice(*item));
    }
}

bool ShopView::Buy() {
    if (!SelectedItem || SelectedSide != Side::Trader) return false;
    // Kept because Trade may clear SelectedItem, while the handler still needs the item sold.
    auto item = SelectedItem;
    if (!Trade(Side::Trader, BuyPrice(*item))) return false;
    OnBuy(item);
    return true;
}

bool ShopView::Sell() {
    if (!SelectedItem || SelectedSide != Side::Bag) return false;
    auto item = SelectedItem;
    if (!Trade(Side::Bag, SalePrice(*item))) return false;
    OnSell(item);
    return true;
}

bool ShopView::Trade(Side from, int price) {
    auto& seller = List(from);
    auto& buyer = List(from == Side::Trader ? Side::Bag : Side::Trader);
    // A copy by value: Take changes the seller's entry, and the copy still finds the rest of the
    // stack afterwards.
    const Item traded = *SelectedItem;
    // Every refusal comes before the first change, so a failed trade leaves both lists as they
    // were.
    if (traded.Id == Currency || Purse(buyer) < price || !ShopFindStack(seller, traded)) return false;
    Take(seller, traded, 1);
    Add(buyer, traded, 1);
    // A free item skips this step; otherwise Add would give a seller without gold an entry of
    // Count 0.
    if (price > 0) {
        Take(buyer, Item(Currency, 0), price);
        Add(seller, Item(Currency, 0), price);
    }
    // The selection stays on what is left of the stack, if anything is.
    if (auto* left = ShopFindStack(seller, traded)) SelectedItem = *left;
    else SelectedItem.reset();
    Refresh(Side::Trader);
    Refresh(Side::Bag);
    ShowSelection();
    if (!SelectedItem) OnRefresh(SelectedItem);
    return true;
}

}  // namespace thornvale
