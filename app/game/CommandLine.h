#pragma once
// The game's command line: beamfield [--headless] [--frames N] [--seed S].

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int frames = 120;
    std::uint64_t seed = 1;
};

// The options, or none with the reason in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
