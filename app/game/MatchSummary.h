#pragma once
// The line a play run ends with: the scene, frames and simulated time, and the current match's
// round, result and scores.

#include <cstdint>
#include <string>

std::string MatchSummary(std::uint64_t seed);
