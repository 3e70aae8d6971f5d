#pragma once
// The persistent key/value preferences store: text values under text keys, kept as a JSON object in
// <data folder>/prefs.json. Writes stay in memory until Flush, which replaces the file atomically
// (AtomicFile), so a crash leaves either the old or the new file, never half of one.
//
// Another process (the tool while the game runs) may share the folder. Each save holds an exclusive
// advisory lock on the folder, re-reads the file and applies only the keys this store changed since
// its last save, so neither process loses the other's keys; a key both changed keeps the later save.
// Temporary files of interrupted saves are removed when a store opens, under the same lock, so a
// save in progress elsewhere keeps its own.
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
    // cannot be read as a JSON object of texts (or is bigger than MaxDataFileSize) is moved aside to prefs.json.unreadable-<date>-<time>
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
    // False, with the error logged, when the file could not be written; the previous file is then
    // left as it was and the changes stay pending for the next save.
    bool Flush();
    // The data folder could not be written when the store opened: nothing this run changes will last.
    bool Unwritable() const { return _unwritable; }
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void MoveAside(const std::string& reason);
    void RemoveStaleTemporaryFiles() const;
    bool ProbeWritable() const;

    std::filesystem::path _file;  // empty: the store lives in memory only
    std::map<std::string, std::string> _values;
    // Keys set (a value) or deleted (none) since the last save.
    std::map<std::string, std::optional<std::string>> _changes;
    bool _unwritable = false;
    bool _savingDisabled = false;
};

}  // namespace engine
