#pragma once
// The application's persistent data folder: the preferences store, cached downloads and kept copies
// of unreadable saves live here. The platform layer (or --data-dir) sets it; without that it is
// $XDG_DATA_HOME/thornvale, else $HOME/.local/share/thornvale.

#include <filesystem>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    static void Set(std::filesystem::path path);
};

}  // namespace engine
