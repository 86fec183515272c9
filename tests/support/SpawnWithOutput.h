#pragma once
// Starts a program for a test with its standard output on a pipe the test reads.

#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testsupport {

struct SpawnedProcess {
    pid_t pid = -1;  // -1 when it could not be started
    int out = -1;    // the read end of its standard output; -1 when it could not be started
};

// args[0] is the program's path; envp is a null-terminated environment.
inline SpawnedProcess SpawnWithOutput(std::vector<std::string> args, char* const* envp) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    SpawnedProcess spawned;
    const bool started = posix_spawn(&spawned.pid, argv[0], &actions, nullptr, argv.data(), envp) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!started) {
        close(out[0]);
        return {};
    }
    spawned.out = out[0];
    return spawned;
}

}  // namespace testsupport
