#pragma once
// Where analytics events go: the JSON-lines file in the data folder and, when an address is
// configured, the HTTP collector. Until Start (and after Stop) events go nowhere, so tests and tools
// send them freely. Recording never throws and never waits. Main thread only.

#include <filesystem>
#include <string>

#include "engine/services/AnalyticsCollector.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsFileSink.h"

namespace engine {

class Analytics {
public:
    // An empty collectorUrl leaves the collector off. Post replaces the shared HttpClient (tests).
    static void Start(const std::filesystem::path& dataFolder, const std::string& collectorUrl,
                      AnalyticsCollector::Post post = {});
    static void Stop();

    // Stamps the event with the current UTC time and hands it to every destination.
    static void Record(const std::string& name, AnalyticsParameters parameters = {});
    // The "analytics" frame stage: the collector's sends and retries.
    static void Update();

    // Null when that destination is off.
    static AnalyticsFileSink* FileSink();
    static AnalyticsCollector* Collector();

    // "2025-03-01T12:30:05.250Z"
    static std::string UtcNow();
};

}  // namespace engine
