#pragma once
// The game's start-up. Its item-parameter lookup is installed as the item records' GetParams hook:
// every item's parameters are a private copy of its database entry, shared by all items of the same
// id, modifier and level until the cache is cleared at the next scene start.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/Item.h"
#include "game/data/ItemParams.h"

namespace thornvale {

// The item database has no entry for an item's id.
class ItemParamsMissed : public std::runtime_error {
public:
    explicit ItemParamsMissed(const std::string& id) : std::runtime_error("Item params missed: " + id) {}
};

class Engine {
public:
    // Keyed by the item's id, then its modifier and level: two different items never share an
    // entry, and a lookup builds no key text.
    struct CacheEntry {
        ModifierType Mod;
        int ModLevel;
        ItemParamsPtr Params;
    };
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    static std::unordered_map<std::string, std::vector<CacheEntry>, IdHash, std::equal_to<>> Cache;

    // Empties the cache and installs GetItemParams as the item records' hook.
    static void OverrideItemParams();
    static ItemParamsPtr GetItemParams(const Item& item);
};

}  // namespace thornvale
