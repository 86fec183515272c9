#pragma once
// The map editor from the command line:
//     beamfield --editor [--map NAME]                                     in the window
//     beamfield --headless --editor [--map NAME] [--script FILE] [--frames N] [--report] [--screenshot PNG]
// NAME is a built-in map type ("Arena"), a resource map, a custom map by name, or a map file.
// Headless, the scene runs N frames on the fixed clock with the script's device events (the mouse,
// keys and typed text a person would use); --report prints the editor's state as one line of JSON
// (editor/EditorReport.h), otherwise one summary line; --screenshot draws the last frame.

#include <cstdint>
#include <string>

#include "app/game/PictureTaking.h"

struct EditorRun {
    std::string map;
    int frames = 120;
    std::uint64_t seed = 1;
    std::string script;
    std::string screenshot;
    bool report = false;
};

// Starts the game's services and opens the editor scene, with the map when one is named; false,
// with the reason in error, for a map that cannot be found or read.
bool OpenEditor(const std::string& map, std::string& error);
// False, with the reason in error, for a map or script that cannot be used or a picture that
// cannot be taken (by takePicture, app/game/PictureTaking.h).
bool RunHeadlessEditor(const EditorRun& run, std::string& error, PictureTaker takePicture = nullptr);
