#include "game/data/Profile.h"

#include <stdexcept>

#include "engine/core/AtomicFile.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SystemInfo.h"
#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/common/SecureStorage.h"
#include "game/common/SingleOrNone.h"
#include "game/data/ItemParamsMissed.h"

namespace thornvale {

std::shared_ptr<thornvale::Hero> Profile::Hero;
std::shared_ptr<Profile> Profile::Instance;

namespace {

// Copies the stored profile that could not be read into the data folder before any save can
// overwrite it: it may be the only copy of a player's progress. The copy is named by a digest of
// its text, so a profile that stays unreadable is kept once, not once per start.
void KeepUnreadable(const std::string& text) {
    auto path = engine::DataFolder::Path() / ("Profile.unreadable-" + SecureStorage::EncodeKey(text) + ".txt");
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        engine::Log::Warning("The unreadable profile is kept in " + path.string());
        return;
    }
    try {
        engine::AtomicFile::Write(path, text, engine::AtomicFile::Private);
        engine::Log::Warning("The unreadable profile was kept in " + path.string());
    } catch (const std::exception& writeError) {
        engine::Log::Error("The unreadable profile could not be kept: " + std::string(writeError.what()));
    }
}

ItemPtr* FindStack(std::vector<ItemPtr>& items, const Item& item) {
    return SingleOrNone(items, [&](const ItemPtr& held) { return held->StacksWith(item); });
}

}  // namespace

std::vector<std::string> Profile::CompletedLocations() const {
    std::vector<std::string> ids;
    for (const auto& location : Statistics.Locations)
        if (location->Completed) ids.push_back(location->Id);
    return ids;
}

std::shared_ptr<Profile> Profile::CreateDefault() {
    auto profile = std::make_shared<Profile>();
    auto language = engine::SystemInfo::Language();
    if (language == "Russian" || language == "English") profile->Settings.Language = language;
    return profile;
}

std::shared_ptr<Profile> Profile::Load() {
    // The stored value, and its text once it decoded: what a fallback keeps.
    std::optional<std::string> stored, text;
    try {
        if (SecureStorage::HasKey(ProfileKey)) {
            stored = engine::Prefs::Current().GetString(SecureStorage::EncodeKey(ProfileKey));
            text = SecureStorage::GetString(ProfileKey);
            Instance = std::make_shared<Profile>(engine::ReadJsonText<Profile>(text.value_or("")));
        } else {
            Instance = CreateDefault();
        }
        Instance->RepairItems();
    } catch (const std::exception& error) {
        if (stored) KeepUnreadable(text ? *text : *stored);
        engine::Log::Error(std::string("The saved profile cannot be read (") + error.what() +
                           "); a new profile starts.");
        Instance = CreateDefault();
    }
    return Instance;
}

void Profile::RepairItems() {
    const auto& params = GameParams::Instance;
    if (!params || !params->Items) {
        engine::Log::Error("Item database missing: the profile's items were not checked.");
        return;
    }
    // Only an id the database lacks drops an item; any other failure (a damaged database) is the
    // data's fault, not the item's, and the item stays.
    for (const auto& item : std::vector<ItemPtr>(Items)) {
        try {
            item->Params();
        } catch (const ItemParamsMissed&) {
            std::erase(Items, item);
            engine::Log::Info("Unknown item removed: " + item->Id + ".");
        } catch (const std::exception& error) {
            engine::Log::Error("The item " + item->Id +
                               " of the stash is kept, though its parameters fail: " + error.what());
        }
    }
    for (const auto& hero : Heroes) {
        for (const auto& item : std::vector<ItemPtr>(hero->Equipped)) {
            try {
                item->Params();
            } catch (const ItemParamsMissed& error) {
                std::erase(hero->Equipped, item);
                engine::Log::Info("Unknown item removed: " + item->Id + ", " + error.what());
            } catch (const std::exception& error) {
                engine::Log::Error("The item " + item->Id + " of " + hero->Nickname +
                                   " is kept, though its parameters fail: " + error.what());
            }
        }
    }
}

bool Profile::Save() const {
    // A failed save has logged its error already; it must not also be logged as done.
    if (!SecureStorage::SetString(ProfileKey, engine::WriteJsonText(*this))) return false;
    engine::Log::Info("Profile saved.");
    return true;
}

void Profile::CreateHero(std::shared_ptr<thornvale::Hero> hero) {
    Heroes.push_back(hero);
    Hero = std::move(hero);
}

void Profile::LoadHero(std::shared_ptr<thornvale::Hero> hero) { Hero = std::move(hero); }

void Profile::LoadHero(int index) {
    if (index < 0 || index >= static_cast<int>(Heroes.size()))
        throw std::out_of_range("Hero index out of range: " + std::to_string(index));
    Hero = Heroes[static_cast<std::size_t>(index)];
}

void Profile::UnloadHero() { Hero.reset(); }

void Profile::AddItem(const ItemPtr& item) {
    if (auto* stack = FindStack(Items, *item)) (*stack)->Count += item->Count;
    else Items.push_back(item);
}

void Profile::RemoveItem(const Item& item) {
    auto* stack = FindStack(Items, item);
    if (!stack) throw std::runtime_error("Item not found.");
    if ((*stack)->Count < item.Count)
        throw std::runtime_error("Not enough items: " + item.Id + " (" + std::to_string((*stack)->Count) + " held, " +
                                 std::to_string(item.Count) + " asked).");
    auto held = *stack;
    held->Count -= item.Count;
    if (held->Count == 0) std::erase(Items, held);
}

}  // namespace thornvale
