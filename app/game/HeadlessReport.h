#pragma once
// The headless arena report: loads a map into a local two-player match, runs a number of frames on
// the fixed clock, the players driven by an input script when one is given, and prints the arena
// as one JSON object (match/ArenaReport.h) with the teams' energy, the turrets and the round's
// result (match/PlayReport.h), and what each computer player is doing (ai/AIReport.h).
//
//     beamfield --headless --map NAME [--mirror] [--frames N] [--script FILE] --report
//
// NAME is a built-in map type ("Arena", "ArenaSidewar", ...), "practice" for the practice room, or
// the path of a map file (".zvmap3", or a legacy ".zvmap").

#include <cstdint>
#include <string>

#include "app/game/ComputerSeats.h"

struct ReportRequest {
    std::string map;
    bool mirror = false;  // this device plays the right-hand seat, so the map is shown mirrored
    int frames = 1;       // frames run in all; the arena is built at the end of the first
    std::uint64_t seed = 1;
    std::string script;  // a file of scripted input (match/InputScript.h); none when empty
    ComputerSeats computers;
};

// Prints the report to standard output; returns false with the reason in error when the map
// cannot be played.
bool RunHeadlessReport(const ReportRequest& request, std::string& error);
