#pragma once
// Scripted input for headless runs: a JSON array of steps, each
//     {"frame": N, "player": P, "do": WHAT}
// run once N frames have run, in file order (frames may not go back). WHAT is a step request
// "Up", "Down", "Left" or "Right" (as a direction key makes it: blocked or frozen, it turns), a
// turn request "TurnUp", "TurnDown", "TurnLeft" or "TurnRight", or "Action" (the action button).
// A step for a player the arena lacks, or a dead one, is logged and skipped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Direction.h"

class InputScript {
public:
    enum class Kind { Step, Turn, Action };
    struct Entry {
        int frame = 0;
        int player = 0;
        Kind kind = Kind::Action;
        Direction dir = Direction::Up;
    };

    // A script file is far smaller than this.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    // None, with the reason in error, when the text is not such a list.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Runs the entries that are due once framesRun frames have run and have not run yet.
    void RunDue(int framesRun);
    bool Done() const { return next_ >= entries_.size(); }
    // Keeps only that player's entries (a device in an online match drives only its own player).
    void KeepOnly(int player);
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    static void Run(const Entry& entry);

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};
