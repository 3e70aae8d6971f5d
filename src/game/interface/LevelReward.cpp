/*
 * Settles a finished battle and decides where the player goes next. Pickups reach CollectedItems
 * through AddItem beforehand; Initialize then draws the reward, scales it by the advert bonus,
 * fills the screen and passes the result to the profile. Those steps build on each other through
 * RewardItems, CollectedItems and Exp, so their order matters. Initialize belongs to one battle
 * outcome: running it again would grant the items and experience again. Continue relies on the
 * outcome and location id that Initialize stored.
 */
#include "game/interface/LevelReward.h"

#include <algorithm>

#include "engine/core/Localization.h"
#include "game/SfxManager.h"
#include "game/battle/Battle.h"
#include "game/common/CRandom.h"
#include "game/common/Numbers.h"
#include "game/data/ItemParams.h"
#include "game/data/Profile.h"
#include "game/interface/Dialog.h"
#include "game/interface/Navigator.h"
#include "game/interface/Notification.h"
#include "game/interface/Quests.h"
#include "game/interface/StoryDialog.h"
#include "game/interface/Trader.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

constexpr float AdFactor = 1.5f;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

void LevelReward::AddItem(ItemPtr item) {
    // On a match only the count is taken over and the passed object is dropped. Otherwise the list
    // keeps that very object, and later pickups of the same id raise its Count.
    auto same = std::ranges::find_if(CollectedItems, [&item](const ItemPtr& held) { return held->Id == item->Id; });
    if (same != CollectedItems.end()) (*same)->Count += item->Count;
    else CollectedItems.push_back(std::move(item));
}

void LevelReward::Initialize(bool success, const thornvale::Location& location) {
    _success = success;
    _location = location.Id;
    auto& profile = *Profile::Instance;
    // Read before RecordVisit changes the statistics, so it describes the location as it stood
    // before this battle.
    const bool wasCompleted = Contains(profile.CompletedLocations(), location.Id);

    // The bonus needs the drawn list, and the captions and rows below need the scaled numbers.
    DrawReward(location, wasCompleted);
    ApplyAdBonus();

    if (auto* caption = Caption.Get())
        caption->SetText(engine::Localization::Localize(success ? "LevelReward.Victory" : "LevelReward.Defeat"));
    if (auto* exp = ExpText.Get()) exp->SetText("+" + std::to_string(Exp) + " exp");
    if (Reward) Reward(RewardItems);
    if (Collected) Collected(CollectedItems);

    const bool firstCompletion = success && !wasCompleted;
    if (firstCompletion) {
        if (std::ranges::find(Trader::UnlockLocations, location.Id) != Trader::UnlockLocations.end())
            Notification::Add("Trader");
        auto quests = Quests::QuestList();
        if (std::ranges::any_of(quests, [&location](const QuestPtr& q) { return q->UnlockedBy == location.Id; }))
            Notification::Add("Quest");
    }
    if (location.Id != "Training") {
        // Empty on the first recorded visit, otherwise the raised visit count. Training gets no
        // statistics entry here.
        auto retries = RecordVisit(location.Id, success);
        if (firstCompletion) Events::Event("CompleteLocation", "Location", location.Id, "Retries", retries);
    }

    // Copies, so the stash never shares an object with the screen's lists.
    for (const auto* list : {&RewardItems, &CollectedItems})
        for (const auto& item : *list) profile.AddItem(std::make_shared<Item>(*item));
    // Exp already includes any bonus, so the hero gains exactly the number shown on the screen.
    if (Profile::Hero) Profile::Hero->Exp += Exp;
    // One save at the end covers the statistics, the items and the experience together.
    profile.Save();
    if (auto* sfx = SfxManager::Instance) sfx->OnLevelComplete(success);
    Events::Event(success ? "LocationVictory" : "LocationDefeat", "Location", location.Id);
}

void LevelReward::DrawReward(const thornvale::Location& location, bool wasCompleted) {
    RewardItems.clear();
    // The list is cleared first, so a defeat or a location without a reward leaves it empty.
    if (!_success || !location.Reward) return;
    for (const auto& entry : location.Reward->RegularItems)
        if (CRandom::Chance(entry.Chance)) RewardItems.push_back(entry.ToItem());
    // One-time items come without a roll of chance, but only until the location has been
    // completed.
    if (!wasCompleted)
        for (const auto& entry : location.Reward->OneTimeItems) RewardItems.push_back(entry.ToItem());
    // Two "Gold" entries become one, where the first stood.
    auto first = std::ranges::find(RewardItems, std::string("Gold"), &Item::Id);
    if (first == RewardItems.end()) return;
    // Starts behind the first entry, which therefore stays valid and is not added to itself. Gold
    // 10, Sword, Gold 5 becomes Gold 15, Sword.
    for (auto other = std::next(first); other != RewardItems.end();) {
        if ((*other)->Id == "Gold") {
            (*first)->Count += (*other)->Count;
            // erase returns the entry after the removed one, so the iterator must not be advanced
            // as well.
            other = RewardItems.erase(other);
        } else {
            ++other;
        }
    }
}

void LevelReward::ApplyAdBonus() {
    const auto& bonus = Battle::AdReward;
    if (bonus == "Gold") {
        auto gold = std::ranges::find(RewardItems, std::string("Gold"), &Item::Id);
        // One lookup is enough because DrawReward has merged the gold: 40 becomes 60. After a
        // defeat there is no entry to scale.
        if (gold != RewardItems.end()) (*gold)->Count = Round(static_cast<float>((*gold)->Count) * AdFactor);
    } else if (bonus == "Exp") {
        Exp = Round(static_cast<float>(Exp) * AdFactor);
    }
}

// Completion is sticky: a later defeat leaves Completed true. A known location returns its count
// after the increment, so 2 visits become 3 and 3 is returned.
std::optional<int> LevelReward::RecordVisit(const std::string& id, bool success) {
    auto& locations = Profile::Instance->Statistics.Locations;
    auto entry = std::ranges::find_if(locations, [&id](const LocationStatisticsPtr& s) { return s && s->Id == id; });
    if (entry == locations.end()) {
        locations.push_back(std::make_shared<LocationStatistics>(id, success));
        return std::nullopt;
    }
    auto& statistics = **entry;
    statistics.Completed = statistics.Completed || success;
    return ++statistics.Visits;
}

LevelReward::Next LevelReward::NextScene() const {
    // Both story scenes need a victory; a defeat in the same places leads to the map.
    if (_success && _location == "Training") return {"StoryDialog", "", "Dialog.MeetingAriel", "Field"};
    if (_success && _location == "Forest.Main.1") return {"StoryDialog", "", "Dialog.MeetingDevelopers", "Forest"};
    return {"Main", "Map", "", ""};
}

// The next scene gets its input through static fields, so these are set before LoadScene is
// called.
void LevelReward::Continue() {
    auto next = NextScene();
    if (next.Scene == "StoryDialog") {
        StoryDialog::Dialog = DialogContent{next.Dialog, next.Background, {}};
    } else {
        Navigator::OnStart = OpenMap;
    }
    Navigator::Instance->LoadScene(next.Scene);
}

void LevelReward::ShowItemName(const Item& item) {
    Dialog::Instance->ShowMessage(item.Params()->GetLocalizedName(engine::Localization::GetLanguage()), nullptr,
                                  nullptr);
}

}  // namespace thornvale
