#pragma once
// The battle's rewarded-video button: a player may watch one ad every ten minutes. While the
// cool-down runs the button shows its timeout look and the time left ("mm:ss", whole seconds cut
// off); after it, the ready look, with a badge when the ad service has an ad ready. A press opens
// the ad-reward screen, or says why it cannot. It is the ad service's listener: an ad watched to the
// end starts the cool-down and grants the chosen reward; a skipped or failed one only says so.
//
// The time of the last watched ad is kept in secure storage under "AdButton.LastAdTime" as JSON
// text of the moment (ISO 8601 with the UTC marker). Missing or unreadable: long ago. Later than now
// (the clock was set back): now, stored, so the wait never grows beyond the cool-down.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Text.h"

namespace thornvale {

class AdButton : public engine::Component, public engine::RewardedAdListener {
public:
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int TimeoutMinutes = 10;
    static constexpr const char* PlacementId = "rewardedVideo";
    static constexpr const char* LastAdTimeKey = "AdButton.LastAdTime";
    // None: the system clock. Tests and the tool set the moment they ask about.
    static inline std::function<Moment()> Clock;

    // The two looks: while an ad may be watched, and during the cool-down.
    engine::Handle<engine::GameObject> ReadyLook;
    engine::Handle<engine::GameObject> TimeoutLook;
    engine::Handle<engine::Text> Timer;
    // The badge shown when an ad is ready to be watched.
    engine::Handle<engine::GameObject> Notification;

    void RequestAd();
    void ShowAd();
    void UpdateState();

    Moment LastAd() const { return _time; }

    static Moment Now();
    static Moment LastAdTime(Moment now);
    static void SetLastAdTime(Moment moment);
    // The time left as minutes and seconds, two digits each; what is under a second is cut off.
    static std::string FormatTimer(std::chrono::milliseconds left);
    static std::string FormatMoment(Moment moment);
    // "2025-03-01T12:00:00.400Z", with any number of fractional digits or none; empty otherwise.
    static std::optional<Moment> ParseMoment(const std::string& text);

    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placement) override;
    void OnAdFinished(const std::string& placement, engine::ShowResult result) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::chrono::milliseconds Elapsed() const { return Now() - _time; }

    Moment _time{};
    bool _listening = false;
};

}  // namespace thornvale
