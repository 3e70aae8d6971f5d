#pragma once
// A shell command run to its end in a temporary folder, with what it printed.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "unit/support/TempDir.h"

namespace testsupport {

struct ShellResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class ShellRun {
public:
    // The command runs in the folder, its outputs kept beside it; -1 when it did not exit by itself.
    ShellResult Run(const std::string& command) const {
        const auto out = _dir.Path() / "stdout.txt";
        const auto err = _dir.Path() / "stderr.txt";
        const std::string line =
            "cd " + _dir.Path().string() + " && (" + command + ") >" + out.string() + " 2>" + err.string();
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(out), Text(err)};
    }

    std::string Path(const std::string& name) const { return (_dir.Path() / name).string(); }

    static std::string Text(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    TempDir _dir;
};

}  // namespace testsupport
