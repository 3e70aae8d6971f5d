/*
 * Carries the purchase of an item from question to payment. Prepare builds the state with its
 * price, Question words it, and Confirm checks the coins, saves the character and leaves the state
 * in Current for the assembly scene. Complete then takes the coins and records the ids; until it
 * runs, nothing is paid.
 */
#include "dressup/Unlock.h"

#include <cstdlib>

#include "dressup/Catalogue.h"
#include "dressup/DressupProfile.h"
#include "dressup/KitLook.h"
#include "engine/core/Localization.h"
#include "engine/kits/HumanoidKit.h"

namespace thornvale::dressup {
namespace {

std::optional<int> TypeOf(const std::string& tab) {
    if (tab == "Armor" || tab == "Helmet") return 0;
    if (tab == "Melee1H" || tab == "Melee2H") return 1;
    if (tab == "Shield") return 2;
    if (tab == "Bow") return 3;
    return std::nullopt;
}

}  // namespace

std::optional<UnlockState> Unlock::Current;

std::int64_t Unlock::PriceOf(int type, const std::vector<int>& itemIds) {
    std::int64_t price = 0;
    // For type 0 and the ids -7 and 3 the terms are 2 and 1, and the armour surcharge makes the
    // price 5.
    for (int id : itemIds) price += std::llabs(static_cast<std::int64_t>(id)) % 3 + 1;
    return type == 0 ? price + 2 : price;
}

std::optional<UnlockState> Unlock::Prepare(const Catalogue& catalogue, const std::string& tab, int itemId) {
    const auto type = TypeOf(tab);
    if (!type) return std::nullopt;
    // An id the catalogue has not still has its price (designers ask before adding it).
    const auto* item = catalogue.Find(tab, itemId);
    if (item && item->Name == "Empty") return std::nullopt;
    UnlockState state;
    state.Type = *type;
    state.Tab = tab;
    state.ItemIds = {itemId};
    // Pieces stay empty without a catalogue item or a loaded kit; the unlock itself is still
    // offered.
    if (const auto kit = engine::HumanoidKit::Instance(); item && kit)
        state.Pieces = KitLook::PiecesOf(*item, *kit->Collection);
    state.Price = static_cast<int>(PriceOf(state.Type, state.ItemIds));
    return state;
}

std::string Unlock::Question(const UnlockState& state) {
    return engine::Localization::Format(engine::Localization::Localize("Dressup.UnlockQuestion"), state.Price);
}

UnlockAnswer Unlock::Confirm(const UnlockState& state, const std::string& characterJson) {
    auto& profile = DressupProfile::Instance();
    // Too few coins return before anything is stored, so the profile and Current stay as they
    // were.
    if (profile.Coins < state.Price) return {engine::Localization::Localize("Dressup.NeedMoreCoins"), ""};
    profile.CharacterJson = characterJson;
    DressupProfile::Save();
    Current = state;
    return {"", "Constructor"};
}

void Unlock::Complete(const UnlockState& state) {
    auto& profile = DressupProfile::Instance();
    profile.Coins -= state.Price;
    for (int id : state.ItemIds) profile.Unlock(id);
    // One save after both changes, so the payment and the unlocked ids are written together.
    DressupProfile::Save();
}

}  // namespace thornvale::dressup
