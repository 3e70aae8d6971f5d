#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("THORNVALE_ASSETS"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(THORNVALE_ASSETS_DIR);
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
