#pragma once
// The persistent key/value preferences store: text values under text keys, kept as a JSON object in
// <data folder>/prefs.json. Writes stay in memory until Flush, which replaces the file atomically
// (temporary file, fsync, rename, fsync of the folder), so a crash leaves either the old or the new
// file, never half of one.
//
// Until Open is called, Current() is an empty store that lives in memory only and whose Flush writes
// nowhere, so tests and tools can run without a data folder. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Prefs {
public:
    // An empty store in memory only.
    Prefs() = default;
    // The store of <dataDir>/prefs.json, loaded now; the folder is created when missing. A file that
    // cannot be read as a JSON object of texts is moved aside to prefs.json.unreadable-<date>-<time>
    // (never deleted or overwritten) with a warning, and the store starts empty.
    explicit Prefs(const std::filesystem::path& dataDir);

    static Prefs& Current();
    static void Open(const std::filesystem::path& dataDir);
    // Back to the empty in-memory store (what a process without a data folder has).
    static void OpenInMemory();

    bool HasKey(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    // Throws std::invalid_argument when key or value is not UTF-8 text (the file could not hold it).
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll() { _values.clear(); }
    // A failed write is logged as an error and leaves the previous file as it was.
    void Flush();

private:
    void Load();
    void MoveAside(const std::string& reason);

    std::filesystem::path _file;  // empty: the store lives in memory only
    std::map<std::string, std::string> _values;
};

}  // namespace engine
