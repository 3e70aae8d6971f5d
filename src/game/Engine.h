#pragma once
// The start-up component every scene begins with. When it is created it makes the balance
// parameters current, installs the item-parameter lookup, loads the profile if none is loaded yet,
// ends the current hero's boosters (they last one battle, and every scene change ends it) and reads
// the localisation table once per run in the profile's language. Each scene builder adds it first,
// so every other component of the scene finds all of that ready when it is created.
//
// The item-parameter lookup is installed as the item records' GetParams hook: every item's
// parameters are a private copy of its database entry, shared by all items of the same id, modifier
// and level until the cache is cleared at the next scene start.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/Item.h"
#include "game/data/ItemParams.h"

namespace thornvale {

class GameParamsSync;

class Engine : public engine::Component {
public:
    // The scene's remote-parameter component; given at creation, because the start-up runs then.
    engine::Handle<thornvale::GameParamsSync> GameParamsSync;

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

    explicit Engine(engine::Handle<thornvale::GameParamsSync> gameParamsSync) : GameParamsSync(gameParamsSync) {}

protected:
    void Awake() override;
};

}  // namespace thornvale
