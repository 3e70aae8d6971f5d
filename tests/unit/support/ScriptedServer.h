#pragma once
// A real HTTP server on loopback for the network tests: tests/support/scripted_http_server.py,
// started here and stopped at destruction. The test scripts its answers per path (see the script)
// and reads back the requests it received.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Json.h"
#include "unit/support/TempDir.h"

extern char** environ;

namespace testsupport {

class ScriptedServer {
public:
    ScriptedServer() {
        SetRoutes(engine::Json::object());
        auto portFile = (_folder.Path() / "port").string();
        std::string script = THORNVALE_TEST_SERVER, routes = RoutesFile(), log = LogFile();
        const char* argv[] = {"python3", script.c_str(), routes.c_str(), log.c_str(), portFile.c_str(), nullptr};
        // Not the test's own output: a test runner waits for every holder of its pipes to close them.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, (_folder.Path() / "server.log").c_str(), O_WRONLY | O_CREAT, 0644);
        int spawned = posix_spawnp(&_pid, "python3", &files, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start python3";
            _pid = 0;
            return;
        }
        for (int i = 0; i < 500 && _port.empty(); ++i) {
            std::ifstream(portFile) >> _port;
            if (_port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (_port.empty()) ADD_FAILURE() << "the test server did not start";
    }
    ~ScriptedServer() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + _port + path; }

    // Path → list of answers; replacing the routes starts the answer counts again.
    void SetRoutes(const engine::Json& routes) {
        auto temp = RoutesFile() + ".tmp";
        std::ofstream(temp) << routes.dump();
        std::filesystem::rename(temp, RoutesFile());
    }

    // A file in the server's folder, for "file" answers.
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        auto path = (_folder.Path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // "METHOD PATH?QUERY" of every request since the last call.
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> lines;
        std::ifstream log(LogFile());
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        std::ofstream(LogFile(), std::ios::trunc);
        return lines;
    }

private:
    std::string RoutesFile() const { return (_folder.Path() / "routes.json").string(); }
    std::string LogFile() const { return (_folder.Path() / "requests.log").string(); }

    TempDir _folder;
    pid_t _pid = 0;
    std::string _port;
};

}  // namespace testsupport
