/*
 * Loads the shared kit on the first call of Instance and keeps the outcome, good or bad, so later
 * calls read nothing. Clear forgets that outcome, and the next call tries again.
 */
#include "engine/kits/HumanoidKit.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct HumanoidKitCache {
    std::shared_ptr<const HumanoidKit> Kit;
    // Tells a failed load from one not yet tried; without it each call would read the files and
    // log the error again.
    bool Failed = false;
};

HumanoidKitCache& LoadedHumanoidKit() {
    static HumanoidKitCache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const HumanoidKit> HumanoidKit::Instance() {
    HumanoidKitCache& cache = LoadedHumanoidKit();
    if (cache.Kit || cache.Failed) return cache.Kit;
    const auto rig = Resources::LoadText("kits/Humanoid.json");
    const auto animations = Resources::LoadText("kits/HumanoidAnimations.json");
    auto collection = Brightkeep::Instance();
    if (!rig || !animations || !collection) {
        cache.Failed = true;
        Log::Error("Cannot load the character kit from kits/Humanoid.json and kits/HumanoidAnimations.json.");
        return nullptr;
    }
    try {
        auto kit = std::make_shared<HumanoidKit>();
        // The rig comes first because the animations are read against its bones.
        kit->Rig = CharacterRig::FromJson(*rig);
        kit->Animations = CharacterAnimations::FromJson(*animations, kit->Rig);
        kit->Collection = std::move(collection);
        // Published only when complete: an exception above leaves the cached kit null.
        cache.Kit = std::move(kit);
    } catch (const std::exception& error) {
        cache.Failed = true;
        Log::Error(std::string("Cannot read the character kit: ") + error.what());
    }
    return cache.Kit;
}

void HumanoidKit::Clear() {
    // Drops only the cache's reference; whoever still holds the old kit keeps it alive.
    LoadedHumanoidKit() = {};
    Brightkeep::Clear();
}

}  // namespace engine
