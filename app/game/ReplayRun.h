#pragma once
// A saved replay played on the fixed clock, headless, or in the window with the speed keys:
//
//     beamfield --headless --replay FILE [--frames N] [--speed X] [--seed S] --report
//     beamfield --replay FILE [--frames N]
//
// Headless it runs until the replayed round is decided and every record enacted, or N frames when
// that comes first, at X times normal speed, and prints the arena report with the replay's
// progress: "replay": {"file", "actions", "played"}. Without --frames, a replay that is not over
// after an hour of play (records that never come due) is a failure.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class World;
}
class MatchRecording;

struct ReplayRequest {
    std::string file;
    int frames = 0;
    bool framesGiven = false;
    float speed = 1;
    std::uint64_t seed = 1;
};

// Reads the file and launches its replay as the replay list would, and gives the recording.
// Null, with the reason in error, when the file is no readable replay.
std::shared_ptr<const MatchRecording> StartReplay(const std::string& file, std::string& error);

// Prints the report; false, with the reason in error, when the file cannot be played.
bool RunHeadlessReplay(const ReplayRequest& request, std::string& error);
