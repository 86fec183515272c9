#pragma once
// Runs numbered jobs in child processes, several at once. Each child is forked from this process
// as it stands when the run begins (the matches change nothing here), runs one job and sends its
// answer back as text, so every job starts from the same state whatever ran before or beside it.

#include <functional>
#include <optional>
#include <string>

struct MatchProcesses {
    MatchProcesses() = delete;

    // Runs in the child; its answer goes back to the parent.
    using Job = std::function<std::string(int index)>;
    // Runs in the parent as each job ends: its answer, or none when the child died without one.
    using Finished = std::function<void(int index, const std::optional<std::string>& answer)>;

    // Jobs 0 to count - 1, at most `at once` running together. stop is asked between jobs: once it
    // holds, no job is started and the running children are ended. False when stopped so.
    static bool Run(int count, int atOnce, const Job& job, const Finished& finished, const std::function<bool()>& stop);
};
