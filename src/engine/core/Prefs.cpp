#include "engine/core/Prefs.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr const char* FileName = "prefs.json";

// The JSON writer checks UTF-8 strictly (no overlong forms, no surrogates); reusing it keeps the
// store's idea of "text" the same as the file's.
bool IsText(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

std::string LastError() { return std::generic_category().message(errno); }

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        auto written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& dataDir) : _file(dataDir / FileName) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) Log::Error("Cannot create the data folder " + dataDir.string() + ": " + error.message());
    Load();
}

Prefs& Prefs::Current() {
    static Prefs store;
    return store;
}

void Prefs::Open(const std::filesystem::path& dataDir) { Current() = Prefs(dataDir); }

void Prefs::OpenInMemory() { Current() = Prefs(); }

bool Prefs::HasKey(const std::string& key) const { return _values.contains(key); }

std::optional<std::string> Prefs::GetString(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

void Prefs::SetString(const std::string& key, std::string value) {
    if (!IsText(key)) throw std::invalid_argument("Preference key is not UTF-8 text");
    if (!IsText(value)) throw std::invalid_argument("Preference value of \"" + key + "\" is not UTF-8 text");
    _values[key] = std::move(value);
}

void Prefs::DeleteKey(const std::string& key) { _values.erase(key); }

void Prefs::Flush() {
    if (_file.empty()) return;
    Json json = Json::object();
    for (const auto& [key, value] : _values) json[key] = value;
    auto text = json.dump(2) + "\n";

    auto folder = _file.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file sits beside the real one: rename is atomic only within one file system.
    std::string temp = (folder / (std::string(FileName) + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("Preferences not saved: cannot create " + temp + ": " + LastError());
        return;
    }
    std::string failure;
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) failure = LastError();
    if (::close(fd) != 0 && failure.empty()) failure = LastError();
    if (failure.empty()) {
        std::error_code error;
        std::filesystem::rename(temp, _file, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        Log::Error("Preferences not saved to " + _file.string() + ": " + failure);
        return;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0 || ::fsync(folderFd) != 0)
        Log::Warning("Preferences saved, but the folder " + folder.string() + " could not be synced: " + LastError());
    if (folderFd >= 0) ::close(folderFd);
}

void Prefs::Load() {
    std::error_code error;
    if (std::filesystem::symlink_status(_file, error).type() == std::filesystem::file_type::not_found) return;
    auto text = ReadFileText(_file);
    if (!text) return MoveAside("it cannot be read");
    try {
        auto json = ParseJson(*text);
        if (!json.is_object()) return MoveAside("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (!value.is_string()) return MoveAside("the value of \"" + key + "\" is not a text");
            _values[key] = value.get<std::string>();
        }
    } catch (const std::exception& parseError) {
        MoveAside(parseError.what());
    }
}

void Prefs::MoveAside(const std::string& reason) {
    _values.clear();
    const auto aside = DataFolder::UnreadableCopyPath(_file, "").string();
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        // Saving now would overwrite the only copy of what the player had: this session saves nothing.
        Log::Error("The preferences file " + _file.string() + " is unreadable (" + reason +
                   ") and could not be moved aside (" + error.message() + "); nothing will be saved.");
        _file.clear();
        return;
    }
    Log::Warning("The preferences file was unreadable (" + reason + "); it was moved to " + aside +
                 " and the preferences start empty.");
}

}  // namespace engine
