#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string LastError() { return std::generic_category().message(errno); }

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        auto written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view data, std::filesystem::perms permissions) {
    auto folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Beside the real file: a rename is atomic only within one file system.
    std::string temp = (folder / (path.filename().string() + TempInfix + "XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw std::runtime_error("Cannot create " + temp + ": " + LastError());
    std::string failure;
    // mkstemp makes the file private; a cache or a file for the server is not.
    if (::fchmod(fd, static_cast<mode_t>(permissions)) != 0 || !WriteAll(fd, data) || ::fsync(fd) != 0)
        failure = LastError();
    if (::close(fd) != 0 && failure.empty()) failure = LastError();
    if (failure.empty()) {
        std::filesystem::rename(temp, path, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        throw std::runtime_error("Cannot write " + path.string() + ": " + failure);
    }
    // The rename is durable only once the folder's entry is on disk; the content is already safe.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

}  // namespace engine
