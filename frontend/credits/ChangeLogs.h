#pragma once
// The game's change log, newest build first, and its text as the change-log screen shows it.

#include <array>
#include <string>
#include <vector>

struct ChangeLog {
    std::string Title;
    std::vector<std::string> Items;
};

struct ChangeLogs {
    ChangeLogs() = delete;

    static const std::array<ChangeLog, 14>& Logs();
};
