#pragma once
// Starts a real beamfield-server process on a free loopback port for a test, and stops it again.
// The test target defines BEAMFIELD_SERVER_BINARY (the built server's path).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

class ServerProcess {
public:
    // Starts the server with its store at `dbPath` and the extra flags; Port() is 0 when it failed.
    explicit ServerProcess(const std::string& dbPath, std::vector<std::string> extraFlags = {}) {
        std::vector<std::string> args = {BEAMFIELD_SERVER_BINARY, "--bind", "127.0.0.1", "--port", "0", "--db", dbPath};
        args.insert(args.end(), extraFlags.begin(), extraFlags.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(out[0]);
            return;
        }
        port_ = ReadPort(out[0]);
        close(out[0]);
    }

    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }

    // Stops it as an operator would (SIGTERM); true when it exited cleanly.
    bool Stop() { return Signal(SIGTERM); }
    // Kills it outright, as a crash would.
    void Kill() { Signal(SIGKILL); }

private:
    static int ReadPort(int fd) {
        // The server prints "beamfield-server listening on ADDR:PORT" once it listens.
        std::string text;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0) continue;
            char buffer[256];
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        auto colon = text.rfind(':');
        return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    }

    bool Signal(int signal) {
        if (pid_ <= 0) return false;
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        port_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
