#include "engine/core/DataFolder.h"

#include <chrono>
#include <cstdio>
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

std::filesystem::path DataFolder::UnreadableCopyPath(const std::filesystem::path& prefix, const std::string& extension) {
    using namespace std::chrono;
    auto now = floor<seconds>(system_clock::now());
    auto day = floor<days>(now);
    year_month_day date{day};
    hh_mm_ss time{now - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    const auto base = prefix.string() + ".unreadable-" + stamp;
    std::filesystem::path path = base + extension;
    std::error_code error;
    for (int n = 1; std::filesystem::exists(path, error); ++n) path = base + "-" + std::to_string(n) + extension;
    return path;
}

}  // namespace engine
