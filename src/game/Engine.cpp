#include "game/Engine.h"

#include "engine/core/Json.h"
#include "game/GameParams.h"
#include "game/common/Single.h"

namespace thornvale {

std::unordered_map<std::string, std::vector<Engine::CacheEntry>, Engine::IdHash, std::equal_to<>> Engine::Cache;

void Engine::OverrideItemParams() {
    Cache.clear();
    Item::GetParams = &Engine::GetItemParams;
}

ItemParamsPtr Engine::GetItemParams(const Item& item) {
    auto cached = Cache.find(std::string_view(item.Id));
    if (cached != Cache.end())
        for (const auto& entry : cached->second)
            if (entry.Mod == item.Mod && entry.ModLevel == item.ModLevel) return entry.Params;

    const auto& items = GameParams::Instance->Items;
    const ItemParamsPtr* entry = nullptr;
    if (items) entry = SingleOrNone(*items, [&](const ItemParamsPtr& p) { return p->Id == item.Id; });
    if (!entry) throw ItemParamsMissed(item.Id);

    // A copy, so that nothing done through an item ever changes the balance data itself.
    auto copy = std::make_shared<ItemParams>(engine::JsonClone(**entry));
    if (cached == Cache.end()) cached = Cache.emplace(item.Id, std::vector<CacheEntry>{}).first;
    cached->second.push_back({item.Mod, item.ModLevel, copy});
    return copy;
}

}  // namespace thornvale
