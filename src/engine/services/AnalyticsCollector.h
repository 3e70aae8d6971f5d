#pragma once
// Sends analytics events to an HTTP collector in batches: a batch closes when it holds BatchSize
// events or its first event is FlushSeconds (real time) old, and goes as one form POST with the
// fields "Version" and "Events" (a JSON array of the event objects). One request is in flight at a
// time and nothing waits for it. Closed batches queue up to MaxQueuedBatches; past that the oldest is
// dropped, and a batch the collector does not accept is dropped as well: an unreachable collector
// costs dropped batches, counted, and nothing else.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/services/AnalyticsEvent.h"

namespace engine {

class AnalyticsCollector {
public:
    static constexpr std::size_t BatchSize = 20;
    static constexpr float FlushSeconds = 10;
    static constexpr std::size_t MaxQueuedBatches = 8;

    using Post = std::function<void(const std::string& url, const HttpClient::Form& form, HttpClient::Callback done)>;

    // Post defaults to the shared HttpClient (whose Poll the frame loop runs).
    explicit AnalyticsCollector(std::string url, Post post = {});

    void Add(const AnalyticsEvent& event);
    // Once per frame: closes a batch that is due and starts the next request when none is in flight.
    void Update();
    // Closes the open batch now (the application is going to the background).
    void CloseBatch();

    std::size_t SentBatches() const { return _state->Sent; }
    std::size_t DroppedBatches() const { return _state->Dropped; }
    // Closed batches waiting for their request.
    std::size_t QueuedBatches() const { return _queue.size(); }
    bool Sending() const { return _state->InFlight; }

private:
    // Shared with the request callbacks, which may run after the collector is gone.
    struct State {
        bool InFlight = false;
        bool Unreachable = false;
        std::size_t Sent = 0;
        std::size_t Dropped = 0;
    };

    void SendNext();

    std::string _url;
    Post _post;
    std::vector<AnalyticsEvent> _open;
    float _openedAt = 0;
    std::deque<std::vector<AnalyticsEvent>> _queue;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
