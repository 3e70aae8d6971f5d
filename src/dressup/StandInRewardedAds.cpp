/*
 * Queues shown placements and reports each to the listeners as started and finished in Deliver.
 */
#include "dressup/StandInRewardedAds.h"

#include <algorithm>

namespace thornvale::dressup {

void StandInRewardedAds::AddListener(engine::RewardedAdListener& listener) { _listeners.push_back(&listener); }

void StandInRewardedAds::RemoveListener(engine::RewardedAdListener& listener) { std::erase(_listeners, &listener); }

void StandInRewardedAds::Deliver() {
    // Emptied before any callback, so an ad shown from one waits for the next Deliver.
    const auto shown = std::move(_shown);
    _shown.clear();
    for (const auto& placement : shown) {
        const auto listeners = _listeners;
        // Walks a copy, skipping listeners that an earlier callback removed.
        for (auto* listener : listeners)
            if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) {
                listener->OnAdStarted(placement);
                listener->OnAdFinished(placement, engine::ShowResult::Finished);
            }
    }
}

}  // namespace thornvale::dressup
