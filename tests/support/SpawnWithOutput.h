#pragma once
// Starts a program for a test with its standard output on a pipe the test reads.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testsupport {

struct SpawnedProcess {
    pid_t pid = -1;  // -1 when it could not be started
    int out = -1;    // the read end of its standard output; -1 when it could not be started
};

// args[0] is the program's path; envp is a null-terminated environment. The program is killed
// when the test process dies, so a test that aborts or is timed out leaves no server or game
// running (one that kept the test's output open would also keep the test runner waiting).
// With `alsoErrors`, standard error goes to the same pipe.
inline SpawnedProcess SpawnWithOutput(std::vector<std::string> args, char* const* envp, bool alsoErrors = false) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t parent = getpid();
    SpawnedProcess spawned;
    spawned.pid = fork();
    if (spawned.pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);  // the test died before the line above took effect
        dup2(out[1], STDOUT_FILENO);
        if (alsoErrors) dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execve(argv[0], argv.data(), envp);
        _exit(127);
    }
    close(out[1]);
    if (spawned.pid < 0) {
        close(out[0]);
        return {};
    }
    spawned.out = out[0];
    return spawned;
}

}  // namespace testsupport
