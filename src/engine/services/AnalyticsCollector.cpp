/*
 * Moves events from an open batch to a queue of closed ones and from there into one request at a
 * time. Add and CloseBatch only fill the queue; Update is what starts a request. The outcome
 * arrives in a callback that changes only the shared state, and clearing InFlight there lets a
 * later Update send the next batch.
 */
#include "engine/services/AnalyticsCollector.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnalyticsCollector::AnalyticsCollector(std::string url, Post post) : _url(std::move(url)), _post(std::move(post)) {
    if (!_post)
        _post = [](const std::string& to, const HttpClient::Form& form, HttpClient::Callback done) {
            HttpClient::Instance().Post(to, form, std::move(done));
        };
}

void AnalyticsCollector::Add(const AnalyticsEvent& event) {
    // The age counts from the first event and later ones do not extend it: a batch opened at 3 s
    // closes in the first Update from 13 s on.
    if (_open.empty()) _openedAt = Time::RealTime();
    _open.push_back(event);
    if (_open.size() >= BatchSize) CloseBatch();
}

void AnalyticsCollector::CloseBatch() {
    if (_open.empty()) return;
    // With eight batches waiting, a ninth pushes out the oldest. The batch in flight has already
    // left the queue and does not count.
    if (_queue.size() >= MaxQueuedBatches) {
        _queue.pop_front();
        ++_state->Dropped;
    }
    _queue.push_back(std::exchange(_open, {}));
}

void AnalyticsCollector::Update() {
    if (!_open.empty() && Time::RealTime() - _openedAt >= FlushSeconds) CloseBatch();
    if (!_state->InFlight && !_queue.empty()) SendNext();
}

void AnalyticsCollector::SendNext() {
    Json events = Json::array();
    for (const auto& event : _queue.front()) events.push_back(event.ToJson());
    _queue.pop_front();
    HttpClient::Form form{{"Version", Application::Version},
                          {"Events", events.dump(-1, ' ', false, Json::error_handler_t::replace)}};

    // Set before the post, because a callback that runs inside it would clear the flag first and a
    // later set would block all further sends.
    _state->InFlight = true;
    // A weak pointer lets an answer that arrives after the collector is gone be ignored.
    std::weak_ptr<State> weak = _state;
    auto done = [weak, url = _url](const HttpResponse& response) {
        auto state = weak.lock();
        if (!state) return;
        state->InFlight = false;
        if (response.Ok()) {
            ++state->Sent;
            state->Unreachable = false;
            return;
        }
        ++state->Dropped;
        // Once per outage: a phone without a network would otherwise warn every few seconds.
        if (!state->Unreachable)
            Log::Warning("The analytics collector " + url + " did not take a batch (" + response.Error +
                         "); batches are dropped until it does.");
        state->Unreachable = true;
    };
    try {
        _post(_url, form, std::move(done));
    } catch (const std::exception& error) {
        // Without this reset a post that throws would leave the flag set and no later batch would
        // go out.
        _state->InFlight = false;
        ++_state->Dropped;
        Log::Warning(std::string("The analytics collector could not be reached: ") + error.what());
    }
}

}  // namespace engine
