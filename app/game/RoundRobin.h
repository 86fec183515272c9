#pragma once
// Every pair of computer personalities plays one headless round on each built-in map, on the
// fixed clock with a fixed seed, until a side wins or the time limit; then the table of results
// is printed as Markdown (docs/opponents.md holds a copy):
//
//     beamfield --round-robin [--frames N] [--seed S]
//
// N is the limit in frames (36000, ten simulated minutes, unless given). In each pair the first
// personality plays on the left on even-numbered maps and on the right on the others.

#include <cstdint>
#include <optional>
#include <string>

#include "core/services/AIPersonalities.h"

struct RoundRobinRun {
    int frameLimit = 36000;
    std::uint64_t seed = 1;
};

// One match of the round robin: a computer player of each personality, left and right.
struct RoundRobinPairing {
    std::string map;
    AIPersonas left = AIPersonas::Default;
    AIPersonas right = AIPersonas::Default;
};

struct RoundRobinResult {
    int winner = 0;  // seat 1 or 2; 0 at the limit
    int frames = 0;  // frames played, up to the one in which the round was decided
    float seconds = 0;
};

// Plays the match through the headless start-up until a side wins or the limit. None, with the
// reason in error, when the map cannot be played.
std::optional<RoundRobinResult> PlayRoundRobinMatch(const RoundRobinPairing& pairing, const RoundRobinRun& run,
                                                    std::string& error);

// The table; empty, with the reason in error, when a match cannot be started.
std::string RunRoundRobin(const RoundRobinRun& run, std::string& error);
