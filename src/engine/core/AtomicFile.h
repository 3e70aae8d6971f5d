#pragma once
// Replacing a file so that a crash or a full disk leaves either the old or the new content, never
// half of one: a temporary file beside it, written and synced, renamed over it, the folder synced.

#include <filesystem>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    static constexpr auto Shared = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    static constexpr auto Private = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // The temporary file is path + TempInfix + six random characters; a failed write removes it.
    static constexpr const char* TempInfix = ".tmp-";

    // Throws std::runtime_error naming the file; the previous file is then left as it was.
    static void Write(const std::filesystem::path& path, std::string_view data,
                      std::filesystem::perms permissions = Shared);
};

}  // namespace engine
