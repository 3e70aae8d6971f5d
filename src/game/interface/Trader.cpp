/*
 * Runs the shop: draws a stock by the player's progress, keeps it between visits and shows how a
 * selected item would look on the hero. OnOpen takes the stored stock if it still holds good, or
 * else a new one, and hands it to the shop view with the player's items; OnClose writes it back
 * and saves the profile. A selection goes through OnRefresh. The grade and type filters are kept
 * apart, and each change applies both to the two sides of the shop.
 */
#include "game/interface/Trader.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/common/CRandom.h"
#include "game/common/Extensions.h"
#include "game/common/SecureStorage.h"
#include "game/data/ItemParamsMissed.h"
#include "game/data/Profile.h"
#include "game/interface/Notification.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/ShopView.h"
#include "game/service/Events.h"

namespace thornvale {

// Ordered from the first level to the last: the entry at index 0 unlocks level 1, so the order is
// part of the rule.
const std::array<std::string, 4> Trader::UnlockLocations{"Forest.Main.2", "Forest.Main.4", "Forest.Main.6",
                                                         "Forest.Main.7"};

// Searches from the top, so the highest completed entry decides even if earlier ones are missing:
// "Forest.Main.6" alone gives 3. With none completed the level is 0.
int Trader::GetItemsLevel(const std::vector<std::string>& completedLocations) {
    for (int level = static_cast<int>(UnlockLocations.size()); level > 0; --level)
        if (std::ranges::find(completedLocations, UnlockLocations[level - 1]) != completedLocations.end()) return level;
    return 0;
}

// Null means there is no usable stock, whether nothing was stored or it could not be read; the
// caller draws a new one in both cases.
TraderStatePtr Trader::StoredState() {
    if (!SecureStorage::HasKey(StorageKey)) return nullptr;
    try {
        auto state = std::make_shared<TraderState>(
            engine::ReadJsonText<TraderState>(SecureStorage::GetString(StorageKey).value_or("")));
        // Checked here because OnOpen uses the parsed time without a check. The throw lands in the
        // catch below, like any other unreadable stock.
        if (!IsoTime::Parse(state->Timestamp)) throw std::runtime_error("Timestamp: not a UTC date and time");
        return state;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The stored trader stock could not be read; a new one is drawn: ") +
                             error.what());
        return nullptr;
    }
}

void Trader::Store(const TraderState& state) { SecureStorage::SetString(StorageKey, engine::WriteJsonText(state)); }

// Offers what is within the level, at least Common and not barred from sale. Without an item list
// the stock is gold alone.
TraderStatePtr Trader::NewStock(int level) {
    auto state = std::make_shared<TraderState>();
    for (const auto& params : GameParams::Instance->Items.value_or(std::vector<ItemParamsPtr>{})) {
        if (params->Level > level || params->Rarity < ItemRarity::Common || params->HasTag(ItemTag::NotForSale))
            continue;
        // An item without this property is always offered; one with it has to win the roll.
        if (auto* chance = params->FindProperty(PropertyId::ShopChance); chance && !CRandom::Chance(chance->ValueInt))
            continue;
        auto item = std::make_shared<Item>(params->Id, 1);
        if (params->Type == ItemType::Supply) item->Count = CRandom::Next(10, 20);
        state->Items.push_back(item);
    }
    // Gold may already have been drawn as an ordinary item, so it is looked up first to avoid a
    // second pile. The iterator is taken anew after the push, which can move the list. The amount
    // grows from 200 at level 0 to 1000 at level 4.
    auto gold = std::ranges::find_if(state->Items, [](const ItemPtr& item) { return item->Id == ShopView::Currency; });
    if (gold == state->Items.end()) {
        state->Items.push_back(std::make_shared<Item>(ShopView::Currency, 1));
        gold = state->Items.end() - 1;
    }
    (*gold)->Count = 200 * level + 200;
    state->Level = level;
    state->Timestamp = IsoTime::Format(Now());
    return state;
}

void Trader::OnOpen() {
    _state = StoredState();
    if (_state) {
        // Params throws for an item the game data no longer has. One such item discards the whole
        // stock, before the shop can show it.
        try {
            for (const auto& item : _state->Items) item->Params();
        } catch (const ItemParamsMissed&) {
            _state.reset();
        }
    }
    const int level = GetItemsLevel(Profile::Instance->CompletedLocations());
    bool keep = false;
    if (_state) {
        const auto age = Now() - *IsoTime::Parse(_state->Timestamp);
        // A stock 59 minutes old is kept at the same level, but reaching a new level redraws it at
        // once.
        keep = age <= std::chrono::hours(1) && _state->Level == level;
    }
    _regenerated = !keep;
    if (!keep) _state = NewStock(level);
    if (auto* shop = ShopBase.Get()) {
        // The shop must have its items before the filters are applied and its selection is read.
        shop->Initialize(_state->Items, Profile::Instance->Items);
        SetGenericFilter();
        OnRefresh(shop->SelectedItem);
    }
    Notification::Remove("Trader");
}

// Needs the stock OnOpen has set. Its timestamp stays that of the draw, so visiting the shop does
// not extend the hour.
void Trader::OnClose() {
    Store(*_state);
    Profile::Instance->Save();
}

void Trader::OnRefresh(const ItemPtr& selected) {
    auto& hero = *Profile::Hero;
    hero.UpdateState(0, true);
    auto* panel = HeroState.Get();
    if (panel) panel->SelectedItem = selected;
    if (selected && selected->IsEquipment()) {
        // The item is tried on by a copy, so the hero's real equipment stays as it is. Equipped
        // items of the same type come off first: a selected helmet replaces the worn one. The
        // panel gets both heroes to compare.
        auto copy = hero.JsonClone();
        const auto type = selected->Params()->Type;
        std::erase_if(copy->Equipped, [type](const ItemPtr& item) { return item->Params()->Type == type; });
        copy->Equipped.push_back(selected);
        copy->UpdateState(0, true);
        if (auto* dummy = Dummy.Get()) dummy->Dress(copy->Equipped, hero.Appearance());
        if (panel) panel->Refresh(hero, *copy);
    } else {
        if (auto* dummy = Dummy.Get()) dummy->Dress(hero.Equipped, hero.Appearance());
        if (panel) panel->Refresh(hero);
    }
}

void Trader::SetGradeFilter(int grade) {
    _grade = grade;
    SetGenericFilter();
}

void Trader::UnsetGradeFilter() {
    // -1 stands for no grade filter.
    _grade = -1;
    SetGenericFilter();
}

void Trader::SetTypeFilter(const std::string& input) {
    const auto type = Extensions::ToEnum<ItemType>(input);
    _type = std::vector<ItemType>{type};
    // Armor also covers helmets and shields; any other type matches just itself.
    if (type == ItemType::Armor) _type->insert(_type->end(), {ItemType::Helmet, ItemType::Shield});
    SetGenericFilter();
}

void Trader::UnsetTypeFilter() {
    _type.reset();
    SetGenericFilter();
}

// Both filters must agree: grade 2 with Armor leaves level 2 armor, helmets and shields.
bool Trader::Passes(const Item& item) const {
    auto params = item.Params();
    if (_grade != -1 && params->Level != _grade) return false;
    return !_type || std::ranges::find(*_type, params->Type) != _type->end();
}

void Trader::SetGenericFilter() {
    auto* shop = ShopBase.Get();
    if (!shop) return;
    for (auto side : {ShopView::Side::Trader, ShopView::Side::Bag}) {
        // The shop keeps this function, so it holds a handle and not a bare pointer; once the
        // trader is gone, every item passes. It reads the filters when called, not when set.
        shop->SetFilter(side, [self = engine::Handle<Trader>(this)](const Item& item) {
            auto* trader = self.Get();
            return !trader || trader->Passes(item);
        });
        shop->Refresh(side);
    }
}

}  // namespace thornvale
