#pragma once
// The game's command line:
//     beamfield [--headless] [--frames N] [--seed S] [--screenshot PNG]
//     beamfield --headless --map NAME [--mirror] [--frames N] [--script FILE] --report

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int frames = 120;
    // --frames was given (the window then closes after them; otherwise it runs until closed).
    bool framesGiven = false;
    std::uint64_t seed = 1;
    // Draws the last frame offscreen into this PNG file.
    std::string screenshot;
    // Prints the arena built from this map as JSON (app/game/HeadlessReport.h), mirrored when asked.
    bool report = false;
    std::string map;
    bool mirror = false;
    // Input the players get during the report's run (match/InputScript.h).
    std::string script;
};

// The options, or none with the reason in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
