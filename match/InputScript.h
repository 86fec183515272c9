#pragma once
// Scripted input for headless runs: a JSON array of steps, each
//     {"frame": N, "player": P, "do": WHAT}
// run once N frames have run, in file order (frames may not go back). WHAT is a step request
// "Up", "Down", "Left" or "Right" (as a direction key makes it: blocked or frozen, it turns), a
// turn request "TurnUp", "TurnDown", "TurnLeft" or "TurnRight", or "Action" (the action button).
// A step for a player the arena lacks, or a dead one, is logged and skipped.
//
// A step may instead be a raw device event, with a "frame" and no "player" (engine/DeviceStep.h,
// docs/scripts.md): {"frame": N, "key": "Delete", "do": "Tap"}, {"frame": N, "text": "Hi"},
// {"frame": N, "mouse": [x, y], "button": "Left", "do": "Press"}, {"frame": N, "wheel": 1},
// {"frame": N, "pad": 1, "button": 0, "do": "Tap"}, {"frame": N, "pad": 1, "axis": 0, "value": -1},
// {"frame": N, "finger": 0, "do": "Down", "at": [x, y]}. Screens without players (menus, the map
// editor, a tutorial's messages) are driven by these, as a person would.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Direction.h"
#include "engine/DeviceStep.h"

class InputScript {
public:
    enum class Kind { Step, Turn, Action, Device };
    struct Entry {
        int frame = 0;
        int player = 0;
        Kind kind = Kind::Action;
        Direction dir = Direction::Up;
        engine::DeviceStep device;  // Kind::Device
    };

    // A script file is far smaller than this.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    // None, with the reason in error, when the text is not such a list.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Runs the entries that are due once framesRun frames have run and have not run yet.
    void RunDue(int framesRun);
    bool Done() const { return next_ >= entries_.size(); }
    // Keeps only that player's entries and the device events (a device in an online match drives
    // only its own player).
    void KeepOnly(int player);
    // The device events alone (deviceEvents), or the player steps alone, from the start.
    InputScript Only(bool deviceEvents) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    static void Run(const Entry& entry);

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};
