#pragma once
// A plain account of the running arena as one JSON object: the map, the kind of map choice and of
// match, whether the map is mirrored, the playable volumes, spawn squares, bases, pipes, fuel
// nodes, exclusion zones, blocks and players, the time and frame, and the winning team once there
// is one. The headless command line prints it; scripts and tests read it. Keys only ever get added.

#include "engine/Json.h"

class Infrastructure;

struct ArenaReport {
    ArenaReport() = delete;

    // Empty sections when no arena is running.
    static engine::Json Build();

    // The loaded record's name, else the display name of the match's map type.
    static engine::Json MapName();
    static engine::Json Volumes();
    static engine::Json SpawnSquares();
    static engine::Json Bases();
    static engine::Json IncomeGauge(const Infrastructure& base);
    static engine::Json Pipes();
    static engine::Json FuelNodes();
    static engine::Json ExclusionZones();
    static engine::Json Blocks();
    static engine::Json Players();
    // The team number, or null while the round is undecided.
    static engine::Json WinningTeam();
};
