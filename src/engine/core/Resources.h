#pragma once
// The resource store: authored assets read by name from the assets folder. The folder is
// THORNVALE_ASSETS when set (a packaged game sets it to its bundle), else the installed one beside
// the executable (../share/thornvale/assets), else the one the build was made from.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // The text of the asset file `name` (a path under the root, with its extension); none when absent.
    static std::optional<std::string> LoadText(std::string_view name);
};

// The whole content of a file, or none when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace engine
