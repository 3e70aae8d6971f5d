/*
 * Runs the map screen: which markers show, which one is selected, and what the play button starts.
 * Start connects the markers to SelectLocation; OnOpen then hides, refreshes and selects them from
 * the profile and the balance. The selection lives in the _location handle, which Play and Test
 * read and which makes them do nothing while it is empty. The developer actions change the profile
 * directly.
 */
#include "game/interface/Map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Prefs.h"
#include "game/GameParams.h"
#include "game/battle/Battle.h"
#include "game/data/Profile.h"
#include "game/interface/Menu.h"
#include "game/interface/Navigator.h"
#include "game/interface/Quests.h"
#include "game/service/BalanceTest.h"
#include "game/service/Events.h"

namespace thornvale {

void Map::Start() {
    for (const auto& handle : Locations) {
        auto* marker = handle.Get();
        if (!marker) continue;
        // The id is copied when Start runs, so a marker needs its LocationId before that.
        marker->OnSelected = [self = engine::Handle<Map>(this), id = marker->LocationId] {
            if (auto* map = self.Get()) map->SelectLocation(id);
        };
    }
    if (auto* tests = TestButtons.Get()) tests->SetActive(DeveloperControls);
}

// Walks the whole list even after a hit, so that a duplicate id is noticed. The result is one
// existing marker or an exception; hidden markers count too.
MapLocation& Map::Marker(const std::string& locationId) const {
    MapLocation* found = nullptr;
    for (const auto& handle : Locations) {
        auto* marker = handle.Get();
        if (!marker || marker->LocationId != locationId) continue;
        if (found) throw std::runtime_error("Two markers for one location: " + locationId);
        found = marker;
    }
    if (!found) throw std::runtime_error("Location marker not found: " + locationId);
    return *found;
}

void Map::OnOpen() {
    const auto& locations = GameParams::Instance->Locations.value_or(std::vector<LocationPtr>{});
    if (locations.empty()) throw std::out_of_range("The balance has no locations.");
    const auto& profile = *Profile::Instance;
    const auto completed = profile.CompletedLocations();
    std::vector<std::string> hidden;
    for (const auto& quest : Quests::QuestList()) {
        // A quest with no unlocking location, or with a completed one, hides nothing. A location
        // stays hidden while at least one other quest lists it.
        if (quest->UnlockedBy.empty() || std::ranges::find(completed, quest->UnlockedBy) != completed.end()) continue;
        hidden.insert(hidden.end(), quest->UnlockedLocations.begin(), quest->UnlockedLocations.end());
    }
    // Markers know their state before one is selected, so the play button follows the right one.
    for (const auto& handle : Locations) {
        auto* marker = handle.Get();
        if (!marker) continue;
        const bool shown = std::ranges::find(hidden, marker->LocationId) == hidden.end();
        marker->GetGameObject().SetActive(shown);
        if (shown) marker->Refresh();
    }
    // An id that the balance does not contain falls back to its first location.
    auto last = std::ranges::find_if(locations, [&](const LocationPtr& l) { return l->Id == profile.LastLocation; });
    const auto& selected = last == locations.end() ? locations.front() : *last;
    auto& marker = Marker(selected->Id);
    marker.Select();
    // A toggle already on fires nothing: the selection is made here as well.
    SelectLocation(marker.LocationId);
    ScrollTo(marker);
}

void Map::ScrollTo(const MapLocation& marker) {
    auto* view = ScrollView.Get();
    auto* content = ScrollContent.Get();
    if (!view || !content) return;
    const float viewWidth = view->GetRect().width;
    const float contentWidth = content->GetRect().width;
    const float x = marker.GetTransform().LocalPosition.x;
    auto& position = content->GetTransform().LocalPosition;
    // Centres the marker without showing space beyond the map. With a view of 1920 and a content
    // of 3300, x 1620 gives -660, x 260 gives 700 and is held at 0, and x 3100 gives -2140 and is
    // held at -1380. The min keeps the lower bound at or below 0 when the view is wider than the
    // map, as clamp requires.
    position.x = std::clamp(viewWidth * 0.5f - x, std::min(0.0f, viewWidth - contentWidth), 0.0f);
}

void Map::SelectLocation(const std::string& locationId) {
    auto& marker = Marker(locationId);
    _location = marker;
    if (auto* play = PlayButton.Get()) play->SetInteractable(marker.State != MapNodeState::Locked);
}

// Saves the choice first, so that the next OnOpen selects it again, and sets Battle::Location
// before the battle scene is loaded.
void Map::Play() {
    auto* marker = _location.Get();
    if (!marker) return;
    auto& profile = *Profile::Instance;
    profile.LastLocation = marker->LocationId;
    profile.Save();
    for (const auto& location : *GameParams::Instance->Locations)
        if (location->Id == marker->LocationId) Battle::Location = location;
    Navigator::Instance->LoadScene("Battle");
    Events::Event("EnterLocation", "Location", marker->LocationId);
}

void Map::Test(int heroIndex) {
    auto* marker = _location.Get();
    if (!marker) return;
    auto hero = BalanceTest::EvaluateHeroForLocation(marker->LocationId, heroIndex);
    // Overwrites the current hero's own equipment and skills; nothing here restores them after the
    // battle.
    Profile::Hero->Equipped = hero->Equipped;
    Profile::Hero->Skills = hero->Skills;
    Play();
}

void Map::Reset() {
    auto& prefs = engine::Prefs::Current();
    prefs.DeleteAll();
    prefs.Flush();
    // Loaded only after the store is emptied and flushed, so the profile in memory no longer
    // reflects the deleted data.
    Profile::Load();
    Menu::Instance->Open();
}

void Map::AddGold() {
    auto& items = Profile::Instance->Items;
    auto gold = std::ranges::find_if(items, [](const ItemPtr& item) { return item->Id == "Gold"; });
    if (gold == items.end()) {
        items.push_back(std::make_shared<Item>("Gold", 1));
        // push_back can invalidate iterators, so the new entry is located afresh. The count below
        // is then set, not added to.
        gold = items.end() - 1;
    }
    (*gold)->Count = 99999;
}

void Map::AddExp() {
    for (const auto& hero : Profile::Instance->Heroes) hero->Exp = 99999;
}

void Map::UnlockMap() {
    auto& statistics = Profile::Instance->Statistics.Locations;
    // Replaces the whole history with one completed entry per location, so earlier visit counts
    // are lost. The markers are refreshed here, but which of them show is decided in OnOpen.
    statistics.clear();
    for (const auto& location : *GameParams::Instance->Locations)
        statistics.push_back(std::make_shared<LocationStatistics>(location->Id, true));
    for (const auto& handle : Locations)
        if (auto* marker = handle.Get()) marker->Refresh();
}

}  // namespace thornvale
