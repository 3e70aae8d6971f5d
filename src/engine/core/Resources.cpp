#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// The assets an install put beside the executable (<prefix>/bin/thornvale and
// <prefix>/share/thornvale/assets), when there are.
std::optional<std::filesystem::path> InstalledAssets() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    auto folder = (executable.parent_path() / THORNVALE_INSTALLED_ASSETS).lexically_normal();
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("THORNVALE_ASSETS"); env && *env) return std::filesystem::path(env);
        // The folder the build was made from is the developer's fallback.
        return InstalledAssets().value_or(std::filesystem::path(THORNVALE_ASSETS_DIR));
    }();
    return root;
}

}  // namespace

std::filesystem::path Resources::Root() { return RootPath(); }

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

std::filesystem::path Resources::Find(std::string_view name) {
    auto authored = RootPath() / std::filesystem::path(name);
    // An install or a bundle holds the made assets with the authored ones.
    if (RootPath() != std::filesystem::path(THORNVALE_ASSETS_DIR)) return authored;
    auto made = std::filesystem::path(THORNVALE_GENERATED_ASSETS_DIR) / std::filesystem::path(name);
    std::error_code error;
    return std::filesystem::exists(made, error) ? made : authored;
}

std::optional<std::string> Resources::LoadText(std::string_view name) { return ReadFileText(Find(name)); }

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReadDataFile(const std::filesystem::path& path, std::size_t maxSize) {
    const auto fail = [&](const std::string& why) {
        return std::runtime_error("Cannot read " + path.string() + ": " + why);
    };
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) throw fail("no such file");
    if (status.type() == std::filesystem::file_type::directory) throw fail("it is a folder");
    const auto limit = std::to_string(maxSize / (1024 * 1024)) + " MB, the most a data file may hold";
    if (status.type() == std::filesystem::file_type::regular && std::filesystem::file_size(path, error) > maxSize)
        throw fail("it is larger than " + limit);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw fail(error ? error.message() : "it cannot be opened");
    // Read in pieces and stop past the limit: a device or a growing file has no size to check first.
    std::string text;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxSize) throw fail("it is larger than " + limit);
    }
    if (file.bad()) throw fail("a read failed");
    return text;
}

}  // namespace engine
