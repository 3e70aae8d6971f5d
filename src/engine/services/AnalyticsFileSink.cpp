#include "engine/services/AnalyticsFileSink.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path folder)
    : _folder(std::move(folder)), _file(_folder / FileName) {}

bool AnalyticsFileSink::Open() {
    if (_out.is_open()) return true;
    if (_failed) return false;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    _out.open(_file, std::ios::binary | std::ios::app);
    if (!_out) {
        // Once: a folder that cannot be written stays so for the run, and a warning per event would
        // drown the log.
        _failed = true;
        Log::Warning("Analytics events cannot be written to " + _file.string());
        return false;
    }
    _size = std::filesystem::file_size(_file, error);
    if (error) _size = 0;
    return true;
}

void AnalyticsFileSink::Rotate() {
    _out.close();
    std::error_code error;
    std::filesystem::rename(_file, _folder / PreviousFileName, error);
    if (error) std::filesystem::remove(_file, error);
}

void AnalyticsFileSink::Add(const AnalyticsEvent& event) {
    // Replacing bad UTF-8 keeps an event with a mangled text rather than losing it.
    auto line = event.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    if (!Open()) return;
    if (_size > 0 && _size + line.size() > MaxFileBytes) {
        Rotate();
        if (!Open()) return;
    }
    _out << line;
    // Flushed per line: a crash right after an event is exactly when its record matters.
    _out.flush();
    if (!_out) {
        _failed = true;
        _out.close();
        Log::Warning("Analytics events cannot be written to " + _file.string());
        return;
    }
    _size += line.size();
}

}  // namespace engine
