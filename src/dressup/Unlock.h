#pragma once
// Buying a locked item, shared by the editor and the assembly game: what the item is (its kind, the
// ids it unlocks, its pieces) and what it costs. The state is static, so it crosses the load of the
// assembly scene.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace thornvale::dressup {

class Catalogue;

struct UnlockState {
    // 0 armour and helmet, 1 melee weapon, 2 shield, 3 bow.
    int Type = 0;
    std::string Tab;
    int Price = 0;
    std::vector<int> ItemIds;
    // The names of the kit's sprites the item is assembled from.
    std::vector<std::string> Pieces;
};

// What confirming the unlock question did.
struct UnlockAnswer {
    // Empty when the player can pay; else the warning shown.
    std::string Message;
    // "Constructor" when the assembly game opens.
    std::string Scene;
};

class Unlock {
public:
    static constexpr const char* NeedMoreCoins = "You need more coins!";

    // The price of ids worn from a kind: each id's absolute value modulo 3, plus 1, plus 2 for
    // armour. Sums in 64 bits: the smallest 32-bit id has no 32-bit absolute value.
    static std::int64_t PriceOf(int type, const std::vector<int>& itemIds);
    // The unlock of a locked item of tab with id; none for the tabs that unlock nothing (body
    // parts) and for the "Empty" choice. An id the catalogue has not on that tab has no pieces.
    static std::optional<UnlockState> Prepare(const Catalogue& catalogue, const std::string& tab, int itemId);
    // "Unlock this item?\n{Price}<sprite=0>".
    static std::string Question(const UnlockState& state);
    // The confirmed question: with enough coins the character is kept in the profile and the
    // assembly game is next; otherwise the warning. Nothing is charged yet.
    static UnlockAnswer Confirm(const UnlockState& state, const std::string& characterJson);
    // The assembly finished and confirmed: the price is paid, the ids kept as bought, the profile
    // saved.
    static void Complete(const UnlockState& state);

    // The item being unlocked, set by the editor for the assembly scene.
    static std::optional<UnlockState> Current;
};

}  // namespace thornvale::dressup
