#pragma once
// The application's persistent data folder: the preferences store, cached downloads and kept copies
// of unreadable saves live here. The platform layer (or --data-dir) sets it; without that it is
// $XDG_DATA_HOME/thornvale, else $HOME/.local/share/thornvale.

#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    static void Set(std::filesystem::path path);

    // A path that does not exist yet for a copy of an unreadable file: prefix + ".unreadable-" +
    // UTC stamp (+ "-n" when that is taken) + extension.
    static std::filesystem::path UnreadableCopyPath(const std::filesystem::path& prefix, const std::string& extension);
};

}  // namespace engine
