#pragma once
// A local two-player match played headless on the fixed clock, for checks and pictures:
//
//     beamfield --headless --map NAME [--mirror] [--frames N] [--script FILE] [--screenshot PNG]
//
// The game starts as it does in the window (app/game/GameStart.h) on the map named as for the
// report (app/game/MapChoice.h), computer players in the seats asked for; the players get the script's input, and through the input
// manager whatever the engine's input holds. Frame N is drawn offscreen when a PNG is asked for.
// It ends with the summary line (app/game/MatchSummary.h).

#include <cstdint>
#include <string>

#include "app/game/ComputerSeats.h"
#include "app/game/PictureTaking.h"

struct MatchRun {
    std::string map;
    bool mirror = false;
    int frames = 120;
    std::uint64_t seed = 1;
    std::string script;
    std::string screenshot;
    ComputerSeats computers;
};

// The reason given for every run whose arena could not be built.
inline constexpr const char* kArenaSetUpFailed = "the arena could not be set up (see the log above)";
// True, with kArenaSetUpFailed in error, when a round's arena could not be built during the run.
bool ArenaSetUpFailedDuringRun(std::string& error);

// False, with the reason in error, when the map or the script cannot be used, the arena cannot
// be set up or the picture cannot be written; the picture is taken by takePicture
// (app/game/PictureTaking.h).
bool RunHeadlessMatch(const MatchRun& run, std::string& error, PictureTaker takePicture = nullptr);
