#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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

std::optional<std::string> Resources::LoadText(std::string_view name) {
    return ReadFileText(RootPath() / std::filesystem::path(name));
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace engine
