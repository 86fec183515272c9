#pragma once
// Runs the built game as a separate process for a test, with its own data and config folders,
// and collects what it prints. The test target defines BEAMFIELD_GAME_BINARY (the game's path).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "support/SpawnWithOutput.h"

extern char** environ;

namespace testsupport {

class GameProcess {
public:
    // With `alsoErrors`, what it prints on standard error is collected too. `launcher` goes before
    // the program (for instance to run it on a test host of a NetworkLab).
    GameProcess(const std::string& folder, std::vector<std::string> flags, bool alsoErrors = false,
                std::vector<std::string> launcher = {}) {
        std::vector<std::string> args = std::move(launcher);
        args.push_back(BEAMFIELD_GAME_BINARY);
        args.insert(args.end(), flags.begin(), flags.end());
        std::vector<std::string> env = {"BEAMFIELD_DATA_DIR=" + folder + "/data", "BEAMFIELD_CONFIG_DIR=" + folder + "/config",
                                        "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("BEAMFIELD_DATA_DIR=", 0) != 0 && entry.rfind("BEAMFIELD_CONFIG_DIR=", 0) != 0) env.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);

        const SpawnedProcess spawned = SpawnWithOutput(std::move(args), envp.data(), alsoErrors);
        pid_ = spawned.pid;
        out_ = spawned.out;
    }
    ~GameProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads what it prints until `text` shows or the limit passes; false at the limit or when
    // the process ended without printing it. What was read is kept for Finish.
    bool WaitForOutput(const std::string& text, int limitSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        while (printed_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= deadline || !ReadSome()) return false;
        }
        return true;
    }

    // Ends the process at once, as a crash or a closed window would: it says goodbye to nobody.
    void Kill() {
        if (pid_ > 0) kill(pid_, SIGKILL);
    }

    // What was read so far and not yet given by Finish.
    const std::string& Printed() const { return printed_; }

    // Waits for the process to end (killing it after the limit) and gives what it printed;
    // exitCode is -1 when it was killed.
    std::string Finish(int& exitCode, int limitSeconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        while (out_ >= 0 && std::chrono::steady_clock::now() < deadline && ReadSome()) {
        }
        std::string text = std::exchange(printed_, {});
        exitCode = -1;
        if (pid_ > 0) {
            int status = 0;
            if (std::chrono::steady_clock::now() >= deadline) kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
            pid_ = -1;
        }
        return text;
    }

private:
    // Reads what is there within 0.1 s; false once the output has ended.
    bool ReadSome() {
        if (out_ < 0) return false;
        pollfd wait{out_, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) return true;
        char buffer[4096];
        const ssize_t got = read(out_, buffer, sizeof buffer);
        if (got <= 0) return false;
        printed_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string printed_;
};

}  // namespace testsupport
