/*
 * Routes each recorded event to the destinations that Start created, held in one process-wide
 * object. Record builds the event and hands it on at once, the file first; Update only drives the
 * collector. Stop drops both destinations, after which Record returns early.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/UtcTime.h"

namespace engine {
namespace {

struct Destinations {
    std::unique_ptr<AnalyticsFileSink> File;
    std::unique_ptr<AnalyticsCollector> Collector;
    std::optional<Event<bool>::ListenerId> PauseListener;
};

Destinations& Current() {
    static Destinations destinations;
    return destinations;
}

}  // namespace

void Analytics::Start(const std::filesystem::path& dataFolder, const std::string& collectorUrl,
                      AnalyticsCollector::Post post) {
    // A repeated Start must first remove the earlier pause listener, or its id would be
    // overwritten and it could no longer be removed.
    Stop();
    auto& current = Current();
    current.File = std::make_unique<AnalyticsFileSink>(dataFolder);
    if (!collectorUrl.empty()) {
        current.Collector = std::make_unique<AnalyticsCollector>(collectorUrl, std::move(post));
        // A phone may end a backgrounded game without notice: what was collected goes out first.
        current.PauseListener = Application::OnPause.AddListener([](bool paused) {
            // The collector is looked up on each call instead of captured, so the listener holds
            // no pointer that could outlive it.
            if (paused && Current().Collector) Current().Collector->CloseBatch();
        });
    }
}

void Analytics::Stop() {
    auto& current = Current();
    // This comes before the reset below, which forgets the listener's id.
    if (current.PauseListener) Application::OnPause.RemoveListener(*current.PauseListener);
    current = {};
}

void Analytics::Record(const std::string& name, AnalyticsParameters parameters) {
    auto& current = Current();
    if (!current.File && !current.Collector) return;
    try {
        // One event serves both destinations, so they record the same time stamp.
        AnalyticsEvent event{UtcNow(), name, std::move(parameters)};
        if (current.File) current.File->Add(event);
        if (current.Collector) current.Collector->Add(event);
    } catch (const std::exception& error) {
        // A warning, not an error: errors are themselves reported as events.
        Log::Warning("The analytics event " + name + " was not recorded: " + error.what());
    }
}

void Analytics::Update() {
    if (auto* collector = Current().Collector.get()) collector->Update();
}

AnalyticsFileSink* Analytics::FileSink() { return Current().File.get(); }
AnalyticsCollector* Analytics::Collector() { return Current().Collector.get(); }

std::string Analytics::UtcNow() {
    const auto now = UtcTime::Now();
    char stamp[32];
    // Zero-padded fields keep the text at 24 characters for four-digit years, within the buffer,
    // and make stamps sort as text in time order.
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", now.Year, now.Month, now.Day, now.Hour,
                  now.Minute, now.Second, now.Millisecond);
    return stamp;
}

}  // namespace engine
