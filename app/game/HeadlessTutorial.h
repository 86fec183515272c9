#pragma once
// A tutorial played headless on the fixed clock, for checks and pictures:
//
//     beamfield --headless --tutorial [guided|bot|missions|intro] [--frames N] [--seed S] [--script FILE]
//               [--screenshot PNG]
//
// guided (the default): the guided tutorial for two local players; bot: the same against the
// tutorial bot; missions: the first tutorial mission; intro: what the menus' Tutorial row starts,
// the intro replay and then the missions. Without a script nobody presses anything, so the run
// shows where the tutorial waits after N frames; a script plays it through with player steps and
// device events. It ends with the summary line and the tutorial's state.

#include <cstdint>
#include <string>
#include <vector>

#include "app/game/PictureTaking.h"

struct TutorialRun {
    std::string mode = "guided";
    int frames = 120;
    std::uint64_t seed = 1;
    std::string script;
    std::string screenshot;
};

// guided, bot, missions, intro.
const std::vector<std::string>& TutorialModes();
bool IsTutorialMode(const std::string& mode);
// False, with the reason in error, when the picture cannot be drawn or written; the picture is
// taken by takePicture (app/game/PictureTaking.h).
bool RunHeadlessTutorial(const TutorialRun& run, std::string& error, PictureTaker takePicture = nullptr);
