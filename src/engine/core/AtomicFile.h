#pragma once
// Replacing a file so that a crash or a full disk leaves either the old or the new content, never
// half of one: a temporary file beside it, written and synced, renamed over it, the folder synced.

#include <filesystem>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Throws std::runtime_error naming the file; the previous file is then left as it was.
    static void Write(const std::filesystem::path& path, std::string_view data);
};

}  // namespace engine
