#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "unit/support/TempDir.h"

namespace testsupport {

// The analytics events of a test, written to a folder of their own while this lives.
class RecordedEvents {
public:
    RecordedEvents() { engine::Analytics::Start(_folder.Path(), ""); }
    ~RecordedEvents() { engine::Analytics::Stop(); }
    RecordedEvents(const RecordedEvents&) = delete;
    RecordedEvents& operator=(const RecordedEvents&) = delete;

    // The parameters of each event of that name, in the order recorded.
    std::vector<engine::Json> Parameters(const std::string& name) const {
        std::vector<engine::Json> found;
        std::istringstream text(
            engine::ReadFileText(_folder.Path() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);)
            if (auto event = engine::ParseJson(line); event["Event"] == name) found.push_back(event["Parameters"]);
        return found;
    }

private:
    TempDir _folder;
};

}  // namespace testsupport
