#pragma once
// The headless arena report: loads a map into a local two-player match, runs a number of frames on
// the fixed clock, the players driven by an input script when one is given, and prints the arena
// as one JSON object (match/ArenaReport.h) with the teams' energy, the turrets and the round's
// result (match/PlayReport.h), what each computer player is doing (ai/AIReport.h) and the
// arena's state hash ("stateHash", app/game/ArenaStateHash.h).
//
//     beamfield --headless --map NAME [--mirror] [--frames N] [--script FILE] --report
//
// NAME is a built-in map type ("Arena", "ArenaSidewar", ...), "practice" for the practice room, "hub" for the
// walkable hub, or the path of a map file (".zvmap3", or a legacy ".zvmap"). The match starts through the headless
// start-up (app/game/HeadlessStart.h), so it is the match --frames plays.

#include <string>

#include "app/game/HeadlessStart.h"
#include "engine/Json.h"

struct ReportRequest : MatchSetup {
    int frames = 1;  // frames run in all; the arena is built at the end of the first
};

// Prints the report to standard output; returns false with the reason in error when the map
// cannot be played.
bool RunHeadlessReport(const ReportRequest& request, std::string& error);

// The running arena, its play and its state hash, as every headless report prints them (the
// replay and online runs add their own keys).
engine::Json PlayedArenaReport();
