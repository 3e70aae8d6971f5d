#pragma once
// Records analytics events as JSON lines, one object per event, in a file of the data folder. The
// file is appended to across runs; past MaxFileBytes it is moved to the ".1" file (replacing the one
// before), so a phone never fills up with events. A file that cannot be written costs a warning and
// the events, never the game.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/services/AnalyticsEvent.h"

namespace engine {

class AnalyticsFileSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* PreviousFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    explicit AnalyticsFileSink(std::filesystem::path folder);

    void Add(const AnalyticsEvent& event);

    const std::filesystem::path& File() const { return _file; }

private:
    bool Open();
    void Rotate();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::ofstream _out;
    std::uintmax_t _size = 0;
    bool _failed = false;
};

}  // namespace engine
