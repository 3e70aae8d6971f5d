#pragma once
// The rewarded-video service of the desktop and of headless runs, where no store service exists: an
// ad is ready a moment after the service starts (and again after each ad), a show puts up a
// full-screen stand-in "ad" that counts down AdSeconds of real time, and closing it ends the ad:
// Finished once the countdown is over, Skipped before. A show while nothing is ready fails at once.
// An Answer set beforehand ends every show with that result, without the stand-in (tests).
//
// Listeners hear of everything from Update, which the frame calls, never from inside Show.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/RewardedAds.h"

namespace engine {

class SimulatedAds : public RewardedAds {
public:
    static constexpr float LoadSeconds = 1;
    static constexpr float AdSeconds = 5;

    std::optional<ShowResult> Answer;
    // The placement its ready notice names: it serves every placement alike.
    std::string Placement = "rewardedVideo";
    // A show has begun and waits for the player: whoever draws the stand-in puts it up now.
    Event<> OnShow;

    void Initialize(const std::string& appId) override;
    void AddListener(RewardedAdListener& listener) override;
    void RemoveListener(RewardedAdListener& listener) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    bool Showing() const { return _showing; }
    // Real seconds until the ad counts as watched; 0 once it does.
    float SecondsLeft() const;
    // The player closes the stand-in.
    void Close();
    // Tells the listeners what happened since the last call.
    void Update();

    // The simulated service when it is the one installed; null otherwise.
    static SimulatedAds* Installed();

private:
    struct Notice {
        enum class Kind { Ready, Error, Started, Finished } What;
        std::string Text;
        ShowResult Result = ShowResult::Failed;
    };

    void Finish(ShowResult result);

    bool _initialized = false;
    bool _readyTold = false;
    bool _showing = false;
    float _readyAt = 0;
    float _startedAt = 0;
    std::string _placement;
    std::vector<RewardedAdListener*> _listeners;
    std::vector<Notice> _notices;
};

}  // namespace engine
