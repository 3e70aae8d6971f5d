#pragma once
// The ad-reward screen, opened over the battle by the ad button: the player picks one of three
// rewards and confirms, the ad is shown, and once it was watched to the end the choice is granted:
// half again the location's gold or the battle's experience (kept in Battle::AdReward for the level reward),
// or a "Gemstone" at once, saved at once so that leaving the battle cannot lose it. Each opening
// starts without a choice; confirming without one shows the ad and grants nothing.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/elements/AdButton.h"

namespace thornvale {

class AdReward : public BaseInterface, public SceneSingleton<AdReward> {
public:
    AdReward() : SceneSingleton(this) {}

    engine::Handle<thornvale::AdButton> AdButton;
    // The three choices; all off when the screen opens.
    engine::Handle<engine::ToggleGroup> Choices;
    // "Gold", "Exp" or "Gemstone"; empty until chosen.
    std::string Reward;

    std::string ClassName() const override { return "AdReward"; }

    void Select(const std::string& reward);
    void Confirm();
    void GetReward();

protected:
    void OnOpen() override;
    // The bonus is the battle's: it goes with the scene.
    void OnDestroy() override;
};

}  // namespace thornvale
