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
#include <string>

struct RoundRobinRun {
    int frameLimit = 36000;
    std::uint64_t seed = 1;
};

// The table; empty, with the reason in error, when a match cannot be started.
std::string RunRoundRobin(const RoundRobinRun& run, std::string& error);
