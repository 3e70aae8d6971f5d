/*
 * Decides when a rewarded ad may be watched by comparing the clock with `_time`, the moment of the
 * last watched ad, which is held in memory and mirrored in secure storage. OnEnable loads it and
 * starts a routine that refreshes the looks; OnAdFinished moves it forward and so restarts the
 * wait. RequestAd checks the wait and the service before it opens the reward screen, whereas
 * ShowAd checks neither and goes straight to the service, whose answers come back through the
 * listener methods.
 */
#include "game/interface/elements/AdButton.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "engine/core/BuildSettings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/UtcTime.h"
#include "game/common/SecureStorage.h"
#include "game/interface/AdReward.h"
#include "game/interface/Dialog.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

using namespace std::chrono;

constexpr minutes Timeout{AdButton::TimeoutMinutes};

std::string ResultName(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Finished: return "Finished";
        case engine::ShowResult::Skipped: return "Skipped";
        case engine::ShowResult::Failed: break;
    }
    return "Failed";
}

}  // namespace

std::optional<AdButton::Moment> AdButton::ParseMoment(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The `%n` records how much was read but is not counted in the result, so 6 means that all the
    // fields were found, and `used` is where the fraction or the Z should begin.
    if (std::sscanf(text.c_str(), "%5d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
        6)
        return std::nullopt;
    std::size_t at = static_cast<std::size_t>(used);
    milliseconds fraction{0};
    if (at < text.size() && text[at] == '.') {
        // Each digit is worth a tenth of the one before: .400 gives 400 ms, and .1239 gives 100 +
        // 20 + 3 = 123 ms, as the scale has reached 0 by the fourth digit.
        int scale = 100;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, scale /= 10)
            fraction += milliseconds((text[at] - '0') * scale);
    }
    // Just the closing Z may be left, so trailing text or a numeric offset is refused.
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The date check refuses days the month does not have, such as 30 February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + fraction;
}

AdButton::Moment AdButton::Now() { return Clock ? Clock() : floor<milliseconds>(system_clock::now()); }

std::string AdButton::FormatMoment(Moment moment) {
    const auto t = engine::UtcTime::Of(moment);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second, t.Millisecond);
    return text;
}

AdButton::Moment AdButton::LastAdTime(Moment now) {
    Moment stored = SecureStorage::EarliestDateTime;
    try {
        if (const auto text = SecureStorage::GetString(LastAdTimeKey)) {
            const auto json = engine::ParseJson(*text);
            const auto moment = json.is_string() ? ParseMoment(json.get<std::string>()) : std::nullopt;
            // Thrown to join the other read failures in the handler below, which warns and returns
            // the earliest moment.
            if (!moment) throw std::runtime_error("not a moment: " + *text);
            stored = *moment;
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The last ad time cannot be read, so no wait is due: ") + error.what());
        return SecureStorage::EarliestDateTime;
    }
    if (stored > now) {
        engine::Log::Warning("The last ad time " + FormatMoment(stored) +
                             " is later than now; it is now from here on.");
        SetLastAdTime(now);
        return now;
    }
    return stored;
}

void AdButton::SetLastAdTime(Moment moment) {
    SecureStorage::SetString(LastAdTimeKey, engine::DumpJson(engine::Json(FormatMoment(moment))));
}

std::string AdButton::FormatTimer(milliseconds left) {
    // A negative time counts as zero. With 399,500 ms left, 399 whole seconds remain, shown as
    // 06:39.
    const auto whole = duration_cast<seconds>(left < milliseconds::zero() ? milliseconds::zero() : left);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole.count() / 60),
                  static_cast<long long>(whole.count() % 60));
    return text;
}

void AdButton::Start() {
    auto& ads = engine::RewardedAds::Current();
    // Registered before Initialize, so that nothing reported during it is missed.
    ads.AddListener(*this);
    _listening = true;
    try {
        ads.Initialize(engine::BuildSettings::Current().AdAppId);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

void AdButton::OnEnable() {
    _time = LastAdTime(Now());
    // `self` is a parameter because the lambda object is gone after this statement, while a
    // coroutine keeps its parameters; a captured value would dangle once the routine resumed.
    StartRoutine([](AdButton& self) -> engine::Routine {
        for (;;) {
            self.UpdateState();
            co_await engine::RealSeconds(1);
        }
    }(*this));
}

void AdButton::OnDestroy() {
    // Start may never have run, and then there is nothing to remove.
    if (_listening) engine::RewardedAds::Current().RemoveListener(*this);
}

void AdButton::UpdateState() {
    const auto elapsed = Elapsed();
    const bool ready = elapsed > Timeout;
    if (auto* look = ReadyLook.Get()) look->SetActive(ready);
    if (auto* look = TimeoutLook.Get()) look->SetActive(!ready);
    if (auto* timer = Timer.Get()) {
        timer->GetGameObject().SetActive(!ready);
        if (!ready) timer->SetText(FormatTimer(Timeout - elapsed));
    }
    if (auto* badge = Notification.Get())
        badge->SetActive(ready && engine::RewardedAds::Current().IsReady(PlacementId));
}

void AdButton::RequestAd() {
    if (Elapsed() < Timeout)
        Dialog::Instance->ShowMessage("Ad timeout is " + std::to_string(TimeoutMinutes) + " minutes.", {}, {});
    else if (engine::RewardedAds::Current().IsReady(PlacementId)) AdReward::Instance->Open();
    else Dialog::Instance->ShowMessage("Ad is not ready.", {}, {});
}

void AdButton::ShowAd() { engine::RewardedAds::Current().Show(PlacementId); }

void AdButton::OnAdReady(const std::string& placement) { engine::Log::Info("Ad ready: " + placement); }

void AdButton::OnAdError(const std::string& message) { engine::Log::Info("Ad error: " + message); }

void AdButton::OnAdStarted(const std::string& placement) { engine::Log::Info("Ad started: " + placement); }

void AdButton::OnAdFinished(const std::string&, engine::ShowResult result) {
    // The new time is stored and shown before the reward is granted, so the wait holds even when
    // there is no reward screen. The event below is sent for every result.
    if (result == engine::ShowResult::Finished) {
        _time = Now();
        SetLastAdTime(_time);
        UpdateState();
        if (AdReward::Instance) AdReward::Instance->GetReward();
    } else {
        Dialog::Instance->ShowMessage(ResultName(result), {}, {});
    }
    Events::Event("AdCompleted", "ShowResult", ResultName(result));
}

}  // namespace thornvale
