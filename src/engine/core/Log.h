#pragma once
// The engine's log: information, warnings and errors go to every listener. The message dialog of a
// scene and the command line's standard error are listeners.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;
    using ListenerId = std::uint64_t;

    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, const std::string& message);

    // A listener added or removed while a message is delivered takes effect from the next message.
    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);

    // "Info", "Warning" or "Error": the prefix of a log line on standard error.
    static std::string_view LevelName(LogLevel level);
};

// Sends the log to standard error as "Info: …", "Warning: …", "Error: …" while it lives.
class StderrLogListener {
public:
    StderrLogListener();
    ~StderrLogListener();
    StderrLogListener(const StderrLogListener&) = delete;
    StderrLogListener& operator=(const StderrLogListener&) = delete;

private:
    Log::ListenerId _id;
};

}  // namespace engine
