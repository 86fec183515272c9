#pragma once
// Every pair of computer personalities plays one headless round on each built-in map, on the
// fixed clock with a fixed seed, until a side wins or the time limit; then the table of results
// is printed as Markdown (docs/opponents.md holds a copy, scripts/opponents-table renews it):
//
//     beamfield --round-robin [--frames N] [--seed S] [--jobs J] [--each] [--generated M]
//
// N is the limit in frames (36000, ten simulated minutes, unless given). In each pair the first
// personality plays on the left on even-numbered maps and on the right on the others. The matches
// are played J at a time (the machine's cores unless given), each in a process of its own started
// afresh from the same state, so the table is the same for any J. Progress goes to standard error;
// --each prints a line for every match as it finishes. With --generated M the round robin plays
// M generated maps instead (map seeds 1 to M, the pairs taken in turn) and also counts the matches
// in which a computer player put a block on its own shop squares. Ctrl-C stops it: the table
// then holds the matches that finished.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/AIPersonalities.h"

// One match of the round robin: a computer player of each personality, left and right.
struct RoundRobinPairing {
    std::string map;
    AIPersonas left = AIPersonas::Default;
    AIPersonas right = AIPersonas::Default;
    std::uint64_t seed = 1;
};

struct RoundRobinResult {
    int winner = 0;  // seat 1 or 2; 0 at the limit
    int frames = 0;  // frames played, up to the one in which the round was decided
    float seconds = 0;
    bool ownShopBlocked = false;  // a computer player's own block stood on one of its shop squares
};

struct RoundRobinRun {
    int frameLimit = 36000;
    std::uint64_t seed = 1;
    int jobs = 0;          // matches played at once; 0: one per core
    bool each = false;     // a line on standard output for every match as it finishes
    int generated = 0;     // generated maps to play instead of the built-in ones
    // Empty: the built-in maps and every personality.
    std::vector<std::string> maps;
    std::vector<AIPersonas> personalities;
    // Told after every finished match (the progress line uses it too).
    std::function<void(int done, int total)> onProgress;
};

struct RoundRobinTable {
    std::string markdown;
    int played = 0;
    int total = 0;
    bool interrupted = false;
};

// The matches the run plays, in the table's order.
std::vector<RoundRobinPairing> RoundRobinPairings(const RoundRobinRun& run);

// Plays the match through the headless start-up until a side wins or the limit. None, with the
// reason in error, when the map cannot be played.
std::optional<RoundRobinResult> PlayRoundRobinMatch(const RoundRobinPairing& pairing, const RoundRobinRun& run,
                                                    std::string& error);

// None, with the reason in error, when a match cannot be started.
std::optional<RoundRobinTable> RunRoundRobin(const RoundRobinRun& run, std::string& error);

// Asks a running round robin to stop after the matches being played (Ctrl-C does).
void StopRoundRobin();
