#pragma once
// Runs thornvale-tool as a program, the way designers run it, in a fresh temporary folder.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "unit/support/TempDir.h"

namespace testsupport {

struct ToolRun {
    int Status;
    std::string Out;
    std::string Err;
    std::string LastErrLine() const {
        auto text = Err;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    }
};

class ToolFixture : public ::testing::Test {
protected:
    // The tool with args, under the environment assignments in env ("NAME=value ...").
    ToolRun Tool(const std::string& args, const std::string& env = "") {
        auto err = folder.Path() / "stderr.txt";
        std::string command = env + " " + THORNVALE_TOOL_PATH + " " + args + " 2>" + err.string();
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (auto n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        int status = pclose(pipe);
        return {WEXITSTATUS(status), out, engine::ReadFileText(err).value_or("")};
    }

    std::string Write(const std::string& name, const std::string& content) {
        auto path = folder.Path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    TempDir folder;
};

}  // namespace testsupport
