/*
 * Keeps one profile in memory for the whole mode and moves it to and from the preferences store as
 * JSON text. Instance fills a function-local optional on first use, so later calls return the same
 * object; callers change that object in place and then call Save to make the change last.
 */
#include "dressup/DressupProfile.h"

#include <algorithm>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace thornvale::dressup {
namespace {

std::optional<DressupProfile>& Loaded() {
    static std::optional<DressupProfile> profile;
    return profile;
}

}  // namespace

bool DressupProfile::IsUnlocked(int itemId) const {
    return std::find(UnlockedItems.begin(), UnlockedItems.end(), itemId) != UnlockedItems.end();
}

void DressupProfile::Unlock(int itemId) {
    if (!IsUnlocked(itemId)) UnlockedItems.push_back(itemId);
}

DressupProfile& DressupProfile::Instance() {
    auto& profile = Loaded();
    if (!profile) {
        profile.emplace();
        if (auto text = engine::Prefs::Current().GetString(Key)) {
            try {
                *profile = engine::ReadJsonText<DressupProfile>(*text);
            } catch (const std::exception& error) {
                engine::Log::Warning(std::string("The dress-up profile could not be read, starting anew: ") +
                                     error.what());
                *profile = DressupProfile();
            }
        }
    }
    return *profile;
}

void DressupProfile::Save() {
    auto& prefs = engine::Prefs::Current();
    prefs.SetString(Key, engine::WriteJsonText(Instance()));
    prefs.Flush();
}

void DressupProfile::Reset() {
    // A fresh profile is put in place, not an empty optional, so the next Instance keeps these
    // defaults without reading the store.
    Loaded() = DressupProfile();
    auto& prefs = engine::Prefs::Current();
    prefs.DeleteKey(Key);
    prefs.Flush();
}

void DressupProfile::Unload() { Loaded().reset(); }

}  // namespace thornvale::dressup
