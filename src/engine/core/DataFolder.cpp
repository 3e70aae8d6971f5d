#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::filesystem::path Default() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "thornvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "thornvale";
    return "thornvale-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() { return Override() ? *Override() : Default(); }

void DataFolder::Set(std::filesystem::path path) { Override() = std::move(path); }

}  // namespace engine
