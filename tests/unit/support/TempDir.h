#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempDir {
public:
    TempDir() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() /
                ("thornvale-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
