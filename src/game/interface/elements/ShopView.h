#pragma once
// The shop: the trader's stock and the player's items side by side, one item selected on either
// side, bought or sold one unit at a time. Buying costs the item's price in "Gold"; selling pays half
// of it, rounded down; a trade happens only when the payer's purse holds enough. The two lists are
// the caller's, changed in place; each list shows the items its filter lets through.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Item.h"
#include "game/interface/elements/ItemList.h"

namespace thornvale {

class ShopView : public engine::Component {
public:
    enum class Side { Trader, Bag };
    using Filter = std::function<bool(const Item&)>;

    ItemPtr SelectedItem;
    Side SelectedSide = Side::Trader;
    std::function<void(const ItemPtr&)> OnRefresh = [](const ItemPtr&) {};
    std::function<void(const ItemPtr&)> OnBuy = [](const ItemPtr&) {};
    std::function<void(const ItemPtr&)> OnSell = [](const ItemPtr&) {};

    // Where the tiles of each list go, and the texts and buttons of the selection.
    engine::Handle<engine::GameObject> TraderGrid;
    engine::Handle<engine::GameObject> BagGrid;
    // The purses show their gold before their first inline picture, the coin.
    engine::Handle<engine::Text> TraderPurse;
    engine::Handle<engine::Text> BagPurse;
    engine::Handle<engine::Text> SelectedName;
    engine::Handle<engine::Button> BuyButton;
    engine::Handle<engine::Button> SellButton;

    static constexpr const char* Currency = ItemList::Currency;

    void Initialize(std::vector<ItemPtr>& trader, std::vector<ItemPtr>& bag);
    void SetFilter(Side side, Filter filter);
    void Refresh(Side side);
    // The items the list shows now, in order (the purse is not shown).
    std::vector<ItemPtr> Shown(Side side) const;

    void Select(const ItemPtr& item, Side side);
    bool Buy();
    bool Sell();

    static int BuyPrice(const Item& item);
    static int SalePrice(const Item& item);
    static int Purse(const std::vector<ItemPtr>& items);

private:
    std::vector<ItemPtr>& List(Side side) const { return side == Side::Trader ? *_trader : *_bag; }
    bool Trade(Side from, int price);
    void ShowSelection();

    std::vector<ItemPtr>* _trader = nullptr;
    std::vector<ItemPtr>* _bag = nullptr;
    Filter _traderFilter;
    Filter _bagFilter;
};

}  // namespace thornvale
