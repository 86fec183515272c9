#pragma once
// Starts a real beamfield-server process on a free loopback port for a test, and stops it again.
// The test target defines BEAMFIELD_SERVER_BINARY (the built server's path).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/SpawnWithOutput.h"

extern char** environ;

namespace testsupport {

class ServerProcess {
public:
    // Starts the server with its store at `dbPath` and the extra flags; Port() is 0 when it failed.
    // `launcher` goes before the program (for instance to run it on a test host of a NetworkLab).
    explicit ServerProcess(const std::string& dbPath, std::vector<std::string> extraFlags = {},
                           std::vector<std::string> launcher = {}) {
        std::vector<std::string> args = std::move(launcher);
        for (const char* arg : {BEAMFIELD_SERVER_BINARY, "--bind", "127.0.0.1", "--port", "0", "--db"}) args.push_back(arg);
        args.push_back(dbPath);
        args.insert(args.end(), extraFlags.begin(), extraFlags.end());
        const SpawnedProcess spawned = SpawnWithOutput(std::move(args), environ);
        pid_ = spawned.pid;
        if (pid_ < 0) return;
        port_ = ReadPort(spawned.out);
        close(spawned.out);
    }

    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }

    // Stops it as an operator would (SIGTERM); true when it exited cleanly.
    bool Stop() { return Signal(SIGTERM); }
    // Kills it outright, as a crash would.
    void Kill() { Signal(SIGKILL); }

    // For a server expected to stop by itself: its exit code, or -1 when it was still running after
    // `seconds` (it is then killed) or did not exit normally.
    int ExitCode(double seconds = 20) {
        if (pid_ <= 0) return -1;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                Kill();
                return -1;
            }
            usleep(20000);
        }
        pid_ = -1;
        port_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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

    // Waits a bounded time for the exit, so a server hung on its way out cannot hang the test's
    // clean-up: one that is still there after the grace is killed and counts as a failed stop.
    bool Signal(int signal) {
        if (pid_ <= 0) return false;
        kill(pid_, signal);
        int status = 0;
        bool exited = false;
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
             std::chrono::steady_clock::now() < deadline;) {
            if (waitpid(pid_, &status, WNOHANG) != 0) {
                exited = true;
                break;
            }
            usleep(10000);
        }
        if (!exited) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        port_ = 0;
        return exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
