/*
 * Carries the player's choice from Select to GetReward in Reward, which Close leaves in place and
 * the next OnOpen empties.
 */
#include "game/interface/AdReward.h"

#include <memory>

#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/data/Profile.h"
#include "game/service/Events.h"

namespace thornvale {

void AdReward::OnOpen() {
    Reward.clear();
    if (auto* choices = Choices.Get()) choices->SetAllTogglesOff(false);
}

void AdReward::OnDestroy() {
    // Battle::AdReward is static and would otherwise carry the bonus into the next battle.
    Battle::AdReward.clear();
    BaseInterface::OnDestroy();
}

void AdReward::Select(const std::string& reward) {
    Reward = reward;
    Events::Event("AdRewardSelected", "Reward", reward);
}

void AdReward::Confirm() {
    if (auto* button = AdButton.Get()) button->ShowAd();
    Close();
}

void AdReward::GetReward() {
    // An empty Reward matches neither branch, so nothing is granted.
    if (Reward == "Gold" || Reward == "Exp") {
        Battle::AdReward = Reward;
    } else if (Reward == "Gemstone") {
        Profile::Instance->AddItem(std::make_shared<Item>("Gemstone", 1));
        Profile::Instance->Save();
    }
}

}  // namespace thornvale
