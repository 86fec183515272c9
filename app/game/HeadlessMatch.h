#pragma once
// A local two-player match played headless on the fixed clock, for checks and pictures:
//
//     beamfield --headless --map NAME [--mirror] [--frames N] [--script FILE] [--screenshot PNG]
//
// The game starts through the headless start-up (app/game/HeadlessStart.h) on the map named as for
// the report (app/game/MapChoice.h), computer players in the seats asked for; the players get the
// script's input, and through the input manager whatever the engine's input holds. Frame N is
// drawn offscreen when a PNG is asked for. It ends with the summary line (app/game/MatchSummary.h).

#include <string>

#include "app/game/HeadlessStart.h"
#include "app/game/PictureTaking.h"

struct MatchRun : MatchSetup {
    int frames = 120;
    std::string screenshot;
};

// False, with the reason in error, when the map or the script cannot be used, the arena cannot
// be set up or the picture cannot be written; the picture is taken by takePicture
// (app/game/PictureTaking.h).
bool RunHeadlessMatch(const MatchRun& run, std::string& error, PictureTaker takePicture = nullptr);
