/*
 * Hands each job to a forked child and collects its answer through a pipe while the parent polls
 * the pipes of all running children. A child goes from Start into the running list, gathers text
 * through ReadSome, and at end of file is reaped before its result is reported. The closed pipe is
 * what marks an answer as complete, so the text carries no length or terminator.
 */
#include "app/game/MatchProcesses.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

struct Child {
    pid_t pid = -1;
    int fd = -1;
    int index = 0;
    std::string answer;
};

// Everything is written, or the parent has gone.
void WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::optional<Child> Start(int index, const MatchProcesses::Job& job) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(nullptr);  // nothing buffered here may be written twice
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(ends[0]);
        // A handler the parent set for SIGINT would be inherited, so the child returns to the
        // default and Ctrl-C ends it.
        signal(SIGINT, SIG_DFL);
        WriteAll(ends[1], job(index));
        close(ends[1]);
        _exit(0);  // the parent's exit handlers and buffers are not the child's
    }
    // A pipe reaches end of file only when no process holds its write end. Closing it here, before
    // the next fork, also keeps later children from inheriting it.
    close(ends[1]);
    return Child{pid, ends[0], index, {}};
}

// Reads what is there; true at the end of the child's answer.
bool ReadSome(Child& child) {
    char buffer[4096];
    const ssize_t n = read(child.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return false;
    if (n > 0) {
        child.answer.append(buffer, static_cast<std::size_t>(n));
        return false;
    }
    return true;
}

bool Reap(const Child& child) {
    close(child.fd);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal fails the first test, so a partly sent answer counts as none.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool MatchProcesses::Run(int count, int atOnce, const Job& job, const Finished& finished,
                         const std::function<bool()>& stop) {
    std::vector<Child> running;
    int next = 0;
    while (!stop() && (next < count || !running.empty())) {
        // stop is asked again here because finished, called for a failed start, may have made it
        // hold.
        while (static_cast<int>(running.size()) < std::max(1, atOnce) && next < count && !stop()) {
            const int index = next++;
            if (std::optional<Child> child = Start(index, job))
                running.push_back(std::move(*child));
            else
                finished(index, std::nullopt);
        }
        std::vector<pollfd> fds;
        for (const Child& child : running) fds.push_back({child.fd, POLLIN, 0});
        // A short wait, so that a stop is seen soon.
        if (poll(fds.data(), fds.size(), 200) <= 0) continue;
        // Going backwards keeps fds[i] and running[i] paired while entries are erased: removing 1
        // of 0 to 3 shifts only 2 and 3, already handled.
        for (std::size_t i = fds.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || !ReadSome(running[i])) continue;
            const Child child = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            const bool exited = Reap(child);
            finished(child.index, exited ? std::optional(child.answer) : std::nullopt);
        }
    }
    // Children are left here only after a stop; they are ended and reaped, and finished is not
    // called for them.
    for (const Child& child : running) {
        kill(child.pid, SIGTERM);
        Reap(child);
    }
    return next >= count && running.empty();
}
