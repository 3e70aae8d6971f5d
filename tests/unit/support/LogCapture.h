/*
 * Registers a listener with the log when built and removes it when destroyed, so that a test can
 * search the lines written in between.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Collects every log line written while it lives, as "Level: message".
class LogCapture {
public:
    LogCapture()
        : _id(engine::Log::AddListener([this](engine::LogLevel level, const std::string& message) {
              Lines.push_back(std::string(engine::Log::LevelName(level)) + ": " + message);
          })) {}
    ~LogCapture() { engine::Log::RemoveListener(_id); }
    // The listener holds this object's address, so a copy would gather no lines and would remove
    // the original's listener.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& line) const {
        for (const auto& l : Lines)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> Lines;

private:
    engine::Log::ListenerId _id;
};

}  // namespace testsupport
