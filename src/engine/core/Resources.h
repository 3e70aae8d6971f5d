#pragma once
// The resource store: authored assets read by name from the assets folder. The folder is
// THORNVALE_ASSETS when set (a packaged game sets it to its bundle), else the installed one beside
// the executable (../share/thornvale/assets), else the one the build was made from.

#include <cstddef>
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

// The most a file of outside data may hold (a balance file, a sheet, the saves): a bigger one is
// refused before it is read, so a huge or endless file cannot take all of memory.
constexpr std::size_t MaxDataFileSize = 64 * 1024 * 1024;

// The whole content of a file of outside data. Throws std::runtime_error naming the file when it is
// absent, a folder, unreadable, or bigger than maxSize.
std::string ReadDataFile(const std::filesystem::path& path, std::size_t maxSize = MaxDataFileSize);

}  // namespace engine
