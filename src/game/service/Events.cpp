/*
 * Packs an event name and its parameters and hands them to the analytics service. The shorter
 * overloads and the named reports all end in the overload that takes a parameter set, which is the
 * only one that calls Analytics, so a change to how events are sent belongs there.
 */
#include "game/service/Events.h"

#include <utility>

#include "engine/services/Analytics.h"

namespace thornvale {

void Events::Event(const std::string& eventName, Parameters eventData) {
    engine::Analytics::Record(eventName, std::move(eventData));
}

// The explicit Parameters{} selects the two-argument overload instead of calling this one again.
void Events::Event(const std::string& eventName) { Event(eventName, Parameters{}); }

void Events::Event(const std::string& eventName, const std::string& paramName, Value paramValue) {
    Parameters data;
    data[paramName] = std::move(paramValue);
    Event(eventName, std::move(data));
}

void Events::Event(const std::string& eventName, const std::string& paramName1, Value paramValue1,
                   const std::string& paramName2, Value paramValue2) {
    Parameters data;
    // Filled in argument order, since the order of the parameters is part of the event.
    data[paramName1] = std::move(paramValue1);
    data[paramName2] = std::move(paramValue2);
    Event(eventName, std::move(data));
}

void Events::Error(const std::string& message, const std::string& stackTrace) {
    Event("Error", "Message", message, "StackTrace", stackTrace);
}

void Events::UnexpectedBehaviour(const std::string& description, const std::string& stackTrace) {
    Event("UnexpectedBehaviour", "Description", description, "StackTrace", stackTrace);
}

void Events::OpenURL(const std::string& url) { Event("OpenURL", "URL", url); }

void Events::OpenWindow(const std::string& name) { Event("OpenWindow", "Name", name); }

}  // namespace thornvale
