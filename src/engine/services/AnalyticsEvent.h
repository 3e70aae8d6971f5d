#pragma once
// What a destination records of one event: when it happened (UTC, to the millisecond), its name and
// its parameters in the order they were given.

#include <string>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/services/AnalyticsValue.h"

namespace engine {

using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

struct AnalyticsEvent {
    std::string Time;  // "2025-03-01T12:30:05.250Z"
    std::string Name;
    AnalyticsParameters Parameters;

    // {"Time": …, "Event": …, "Parameters": {…}}
    Json ToJson() const {
        Json parameters = Json::object();
        for (const auto& [key, value] : Parameters) parameters[key] = value.ToJson();
        return Json{{"Time", Time}, {"Event", Name}, {"Parameters", std::move(parameters)}};
    }
};

}  // namespace engine
