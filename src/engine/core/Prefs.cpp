#include "engine/core/Prefs.h"

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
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

// The exclusive advisory lock on the data folder that every save and every opening holds. A folder
// that cannot be opened gives no lock, and the store goes on without one.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) : _fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (_fd >= 0)
            while (::flock(_fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~FolderLock() {
        if (_fd >= 0) ::close(_fd);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _fd;
};

// The values of the file as it is on disk; none when absent. Throws with the reason it cannot be read.
std::optional<std::map<std::string, std::string>> ReadValues(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    auto json = ParseJson(ReadDataFile(file));
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a text");
        values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& dataDir) : _file(dataDir / FileName) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) Log::Error("Cannot create the data folder " + dataDir.string() + ": " + error.message());
    FolderLock lock(dataDir);
    RemoveStaleTemporaryFiles();
    Load();
    _unwritable = !ProbeWritable();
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
    _changes[key] = value;
    _values[key] = std::move(value);
}

void Prefs::DeleteKey(const std::string& key) {
    _changes[key] = std::nullopt;
    _values.erase(key);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : _values) _changes[key] = std::nullopt;
    _values.clear();
}

bool Prefs::Flush() {
    if (_file.empty()) return !_savingDisabled;
    FolderLock lock(_file.parent_path());
    // What another process saved since this store last looked, with this store's changes on top.
    std::map<std::string, std::string> merged;
    try {
        merged = ReadValues(_file).value_or(std::map<std::string, std::string>{});
    } catch (const std::exception&) {
        // A file that turned unreadable since the start holds nothing to keep: this store's values are the best left.
        merged = _values;
    }
    for (const auto& [key, value] : _changes) {
        if (value) merged[key] = *value;
        else merged.erase(key);
    }
    Json json = Json::object();
    for (const auto& [key, value] : merged) json[key] = value;
    try {
        AtomicFile::Write(_file, json.dump(2) + "\n", AtomicFile::Private);
    } catch (const std::exception& error) {
        Log::Error("Preferences not saved to " + _file.string() + ": " + error.what());
        return false;
    }
    _values = std::move(merged);
    _changes.clear();
    return true;
}

void Prefs::Load() {
    try {
        if (auto values = ReadValues(_file)) _values = std::move(*values);
    } catch (const std::exception& error) {
        MoveAside(error.what());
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
        _savingDisabled = true;
        return;
    }
    Log::Warning("The preferences file was unreadable (" + reason + "); it was moved to " + aside +
                 " and the preferences start empty.");
}

void Prefs::RemoveStaleTemporaryFiles() const {
    // Called under the folder lock: no save is in progress, so every temporary file is left over.
    const auto prefix = std::string(FileName) + AtomicFile::TempInfix;
    std::error_code error;
    for (std::filesystem::directory_iterator it(_file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const auto name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && it->is_regular_file(error))
            std::filesystem::remove(it->path(), error);
    }
}

bool Prefs::ProbeWritable() const {
    if (_file.empty()) return false;
    std::string probe = (_file.parent_path() / (std::string(FileName) + AtomicFile::TempInfix + "XXXXXX")).string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    bool written = ::write(fd, "{}", 2) == 2;
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace engine
