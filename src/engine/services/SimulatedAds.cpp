/*
 * Plays the part of an ad service with a clock and a queue. Show, Finish and Update append notices
 * to the queue, and Update alone delivers them, in the order they were queued, so no listener runs
 * inside a caller's Show. Without a preset Answer, an ad stays open until Close is called, however
 * long its countdown has been over.
 */
#include "engine/services/SimulatedAds.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void SimulatedAds::Initialize(const std::string& appId) {
    // A repeated call must not restart the loading time.
    if (_initialized || appId.empty()) return;
    _initialized = true;
    _readyAt = Time::RealTime() + LoadSeconds;
}

void SimulatedAds::AddListener(RewardedAdListener& listener) {
    // A listener added twice still hears each notice once.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void SimulatedAds::RemoveListener(RewardedAdListener& listener) { std::erase(_listeners, &listener); }

bool SimulatedAds::IsReady(const std::string&) const {
    return _initialized && !_showing && Time::RealTime() >= _readyAt;
}

void SimulatedAds::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        // A refused show queues a Finished notice too, so a caller waiting for the end of the ad
        // gets one.
        _notices.push_back({Notice::Kind::Error, "No ad is ready for " + placement + "."});
        _notices.push_back({Notice::Kind::Finished, placement, ShowResult::Failed});
        return;
    }
    _showing = true;
    _placement = placement;
    _startedAt = Time::RealTime();
    _notices.push_back({Notice::Kind::Started, placement});
    // Started and Finished are then queued together and OnShow is not raised.
    if (Answer) {
        Finish(*Answer);
        return;
    }
    OnShow.Invoke();
}

float SimulatedAds::SecondsLeft() const {
    return _showing ? std::max(0.0f, AdSeconds - (Time::RealTime() - _startedAt)) : 0.0f;
}

void SimulatedAds::Close() {
    if (_showing) Finish(SecondsLeft() > 0 ? ShowResult::Skipped : ShowResult::Finished);
}

// Clearing _readyTold lets Update announce the next ad once LoadSeconds have passed.
void SimulatedAds::Finish(ShowResult result) {
    _showing = false;
    _readyTold = false;
    _readyAt = Time::RealTime() + LoadSeconds;
    _notices.push_back({Notice::Kind::Finished, _placement, result});
}

void SimulatedAds::Update() {
    if (!_readyTold && IsReady({})) {
        _readyTold = true;
        _notices.push_back({Notice::Kind::Ready, Placement});
    }
    // A listener may show the next ad, which queues notices of its own for the next frame.
    const auto notices = std::exchange(_notices, {});
    for (const auto& notice : notices)
        for (auto* listener : std::vector(_listeners)) {
            // The loop runs over a copy because a callback may add or remove listeners; one
            // removed meanwhile is skipped, as its pointer may be dead.
            if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) continue;
            switch (notice.What) {
                case Notice::Kind::Ready: listener->OnAdReady(notice.Text); break;
                case Notice::Kind::Error: listener->OnAdError(notice.Text); break;
                case Notice::Kind::Started: listener->OnAdStarted(notice.Text); break;
                case Notice::Kind::Finished: listener->OnAdFinished(notice.Text, notice.Result); break;
            }
        }
}

SimulatedAds* SimulatedAds::Installed() { return dynamic_cast<SimulatedAds*>(&RewardedAds::Current()); }

}  // namespace engine
