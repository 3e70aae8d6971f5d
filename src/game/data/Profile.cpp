#include "game/data/Profile.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SystemInfo.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/common/SecureStorage.h"
#include "game/common/SingleOrNone.h"

namespace thornvale {

std::shared_ptr<thornvale::Hero> Profile::Hero;
std::shared_ptr<Profile> Profile::Instance;

namespace {

// Copies the stored value that could not be read into the data folder before any save can
// overwrite it: it may be the only copy of a player's progress.
void KeepUnreadable(const std::string& stored) {
    auto folder = engine::DataFolder::Path();
    auto path = engine::DataFolder::UnreadableCopyPath(folder / "Profile", ".txt");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(path, std::ios::binary);
    file << stored;
    file.close();
    if (file)
        engine::Log::Warning("The unreadable profile was kept in " + path.string());
    else
        engine::Log::Error("The unreadable profile could not be kept in " + path.string());
}

ItemPtr* FindStack(std::vector<ItemPtr>& items, const Item& item) {
    return SingleOrNone(items, [&](const ItemPtr& held) {
        return held->Id == item.Id && held->Mod == item.Mod && held->ModLevel == item.ModLevel;
    });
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
    try {
        if (SecureStorage::HasKey(ProfileKey)) {
            try {
                auto text = SecureStorage::GetString(ProfileKey);
                Instance = std::make_shared<Profile>(engine::ReadJsonText<Profile>(text.value_or("")));
            } catch (...) {
                KeepUnreadable(engine::Prefs::Current().GetString(SecureStorage::EncodeKey(ProfileKey)).value_or(""));
                throw;
            }
        } else {
            Instance = CreateDefault();
        }
        Instance->RepairItems();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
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
    for (const auto& item : std::vector<ItemPtr>(Items)) {
        try {
            item->Params();
        } catch (const ItemParamsMissed&) {
            std::erase(Items, item);
            engine::Log::Info("Unknown item removed: " + item->Id + ".");
        }
    }
    for (const auto& hero : Heroes) {
        for (const auto& item : std::vector<ItemPtr>(hero->Equipped)) {
            try {
                item->Params();
            } catch (const std::exception& error) {
                std::erase(hero->Equipped, item);
                engine::Log::Info("Unknown item removed: " + item->Id + ", " + error.what());
            }
        }
    }
}

void Profile::Save() const {
    SecureStorage::SetString(ProfileKey, engine::WriteJsonText(*this));
    engine::Log::Info("Profile saved.");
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
    if (auto* stack = FindStack(Items, *item))
        (*stack)->Count += item->Count;
    else
        Items.push_back(item);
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
