#pragma once
// The game's command line (app/game/CommandLine.h) run to its exit code.
//
// The window and pictures need the drawing libraries (SDL), which are slow to load, so there are
// two programs: beamfield-window links them and passes them here as drawing; beamfield, the one
// players and scripts run, does not, and hands every run that draws to beamfield-window next to
// it. Headless runs, reports and the demo scene therefore start without loading SDL.

#include "app/game/CommandLine.h"
#include "app/game/PictureTaking.h"

struct Drawing {
    int (*runWindow)(const CommandLine& options);  // RunWindow (app/game/WindowMode.h)
    PictureTaker takePicture;                      // RunForScreenshot (app/game/Screenshot.h)
};

// The name of the program that draws, looked up in the folder of the running program.
inline constexpr const char* kDrawingProgram = "beamfield-window";

// drawing: null in the program without the drawing libraries.
int GameMain(int argc, char** argv, const Drawing* drawing);
