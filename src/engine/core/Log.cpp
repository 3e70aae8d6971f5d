/*
 * Delivers each message synchronously to the registered listeners, in the order they were added.
 * Registration returns an id from a rising counter, and that id is the only way to remove the
 * listener again. StderrLogListener ties such a pair of calls to its own lifetime.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Entry {
    Log::ListenerId Id;
    std::shared_ptr<Log::Listener> Callback;
};

// Built on first use, so the constructor of another static object can already add a listener.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

Log::ListenerId& NextId() {
    static Log::ListenerId next = 1;
    return next;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    // A snapshot, so listeners may subscribe, unsubscribe or log from inside their callback.
    auto snapshot = Listeners();
    // The copied entries share ownership of their callbacks, so one removed during delivery stays
    // alive until the loop ends.
    for (const auto& entry : snapshot) {
        try {
            (*entry.Callback)(level, message);
        } catch (...) {
            // A failing listener must not take the caller down with it.
        }
    }
}

Log::ListenerId Log::AddListener(Listener listener) {
    auto id = NextId()++;
    Listeners().push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void Log::RemoveListener(ListenerId id) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [id](const Entry& entry) { return entry.Id == id; });
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

StderrLogListener::StderrLogListener()
    : _id(Log::AddListener([](LogLevel level, const std::string& message) {
          // A string_view need not end in a null character, so its length is passed as the
          // precision.
          std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(Log::LevelName(level).size()),
                       Log::LevelName(level).data(), message.c_str());
      })) {}

StderrLogListener::~StderrLogListener() { Log::RemoveListener(_id); }

}  // namespace engine
