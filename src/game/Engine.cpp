#include "game/Engine.h"

#include <utility>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/kits/Brightkeep.h"
#include "game/CharacterLooks.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/RecordJson.h"
#include "game/common/SingleOrNone.h"
#include "game/data/ItemParamsMissed.h"
#include "game/data/Profile.h"
#include "game/interface/elements/ItemIcon.h"

namespace thornvale {

std::unordered_map<std::string, std::vector<Engine::CacheEntry>, Engine::IdHash, std::equal_to<>> Engine::Cache;

void Engine::Awake() {
    // A failure here leaves the rest undone: nothing else can run on parameters that are not there.
    GameParamsSync->Initialize();
    OverrideItemParams();
    ItemIcon::Install();
    if (!Profile::Instance) Profile::Load();
    if (Profile::Hero) Profile::Hero->Boosters.clear();
    // Once per run, on the first balance data: a helmet without a look is hidden wherever it is worn.
    static bool helmetsChecked = false;
    if (!std::exchange(helmetsChecked, true))
        if (const auto collection = engine::Brightkeep::Instance(); collection && GameParams::Instance->Items)
            CharacterLooks::CheckHelmets(*GameParams::Instance->Items, *collection);
    // Once per run: afterwards the settings screen owns the language, and a scene change must not
    // undo its choice.
    if (engine::Localization::Empty()) {
        engine::Localization::Read("Localization");
        engine::Localization::SetLanguage(Profile::Instance->Settings.Language);
        // Once per run too, and only now that the player's language is known.
        const auto& prefs = engine::Prefs::Current();
        if (prefs.Unwritable())
            engine::Log::Error(engine::Localization::Format(engine::Localization::Localize("Storage.CannotSave"),
                                                            prefs.File().parent_path().string()));
    }
    // An asset of the application, loaded once: a broken table fails here, with its message, and
    // not in the middle of the first battle with a humanoid.
    if (!HumanoidAppearanceTable::Instance) HumanoidAppearanceTable::Initialize();
}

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
