#pragma once
// A stand-in rewarded-ad service for the dress-up executable until the desktop's simulated service
// is installed in its place: every placement is ready, and a shown ad finishes completely on the
// next frame (Deliver, a frame stage of the mode), never inside Show.

#include <string>
#include <vector>

#include "engine/services/RewardedAds.h"

namespace thornvale::dressup {

class StandInRewardedAds : public engine::RewardedAds {
public:
    void Initialize(const std::string&) override {}
    void AddListener(engine::RewardedAdListener& listener) override;
    void RemoveListener(engine::RewardedAdListener& listener) override;
    bool IsReady(const std::string&) const override { return true; }
    void Show(const std::string& placement) override { _shown.push_back(placement); }

    // Tells the listeners of the ads shown since the last call that they finished.
    void Deliver();

private:
    std::vector<engine::RewardedAdListener*> _listeners;
    std::vector<std::string> _shown;
};

}  // namespace thornvale::dressup
