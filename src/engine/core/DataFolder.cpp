/*
 * Works out the data folder afresh on each call, an override set through Set winning over the
 * environment, and builds unused names for copies of unreadable files.
 */
#include "engine/core/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/UtcTime.h"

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
    // With neither variable usable, the folder is relative to the working directory.
    return "thornvale-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() { return Override() ? *Override() : Default(); }

void DataFolder::Set(std::filesystem::path path) { Override() = std::move(path); }

std::filesystem::path DataFolder::UnreadableCopyPath(const std::filesystem::path& prefix,
                                                     const std::string& extension) {
    const auto now = UtcTime::Now();
    char stamp[32];
    // For example 20240305-070809 for 5 March 2024, 07:08:09 UTC.
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                  now.Second);
    const auto base = prefix.string() + ".unreadable-" + stamp;
    std::filesystem::path path = base + extension;
    std::error_code error;
    // Tries base, then base-1, base-2 and so on. With the error code, a failed check reads as not
    // existing and ends the loop instead of throwing. Nothing is created here, so the name stays
    // free until the caller writes the file.
    for (int n = 1; std::filesystem::exists(path, error); ++n) path = base + "-" + std::to_string(n) + extension;
    return path;
}

}  // namespace engine
