/*
 * Starts one of four tutorials in a headless game, plays it for a set number of frames and prints
 * a summary line with the tutorial's state. The script is read before the game begins, the mission
 * list is cleared before a mode starts, and the frames run last, optionally ending in a picture.
 * Mission maps are checked both after a direct start and after play.
 */
#include "app/game/HeadlessTutorial.h"

#include <algorithm>

#include <cstdio>

#include "app/game/HeadlessStart.h"
#include "app/game/MatchSummary.h"
#include "engine/Files.h"
#include "match/GameMaster.h"
#include "tutorial/ConTute.h"
#include "tutorial/HybridTutorial.h"
#include "tutorial/ProperTutorialMan.h"

namespace {

// In intro mode the running match tells the two stages apart: while its TuteDemo is set the replay
// is still on, afterwards the mission number is reported.
std::string TutorialState(const std::string& mode) {
    if (mode == "missions") return "mission " + std::to_string(ProperTutorialMan::CurrentMap);
    if (mode == "intro") {
        const GameMaster* gm = GameMaster::Current();
        const bool playing = gm && gm->_Match && gm->_Match->TuteDemo;
        return playing ? "the intro replay" : "mission " + std::to_string(ProperTutorialMan::CurrentMap);
    }
    const ConTute* driver = ConTute::Instance.get();
    return driver ? "step " + std::to_string(driver->MessageIndex) : "no guided tutorial";
}

// The missions were asked for (or reached after the intro) and there is no map to play them on.
// Missions that ended at once have let their list go; `started` says they were asked for.
bool MissionMapsMissing(std::string& error, bool started) {
    const auto& maps = ProperTutorialMan::TuteMaps;
    // A list that exists is judged by whether it is empty. A null list counts as missing only when
    // started is true, so a guided run, which never loads one, passes.
    if (maps ? !maps->empty() : !started) return false;
    error = "the tutorial missions have no map: " +
            engine::Files::Join(engine::Files::ResourcesPath(), std::string(ProperTutorialMan::MapsResource) + ".txt") +
            " is missing or holds no map that reads";
    return true;
}

}  // namespace

const std::vector<std::string>& TutorialModes() {
    static const std::vector<std::string> modes = {"guided", "bot", "missions", "intro"};
    return modes;
}

bool IsTutorialMode(const std::string& mode) {
    const auto& modes = TutorialModes();
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

bool RunHeadlessTutorial(const TutorialRun& run, std::string& error, PictureTaker takePicture) {
    const bool picture = !run.screenshot.empty();
    HeadlessGame game(run.seed, picture);
    if (!game.ReadScript(run.script, error)) return false;
    GameMaster* gm = game.Begin(error);
    if (!gm) return false;
    // The list is static and outlives a run, and the check after play judges by it, so an earlier
    // run's list must not remain.
    ProperTutorialMan::TuteMaps.reset();
    if (run.mode == "intro") {
        HybridTutorial::TutorialButtonPressed();
    } else if (run.mode == "missions") {
        ProperTutorialMan::TutorialButtonPressed();
        if (MissionMapsMissing(error, true)) return false;
    } else if (run.mode == "bot") {
        gm->StartSPTute();
    } else {
        gm->StartConTute();
    }
    const bool played = picture ? game.PlayIntoPicture(takePicture, run.frames, run.screenshot, error)
                                : game.Play(run.frames, error);
    // The intro can reach the missions only while frames are played, so their maps are checked
    // again here.
    if (!played || MissionMapsMissing(error, false)) return false;
    std::printf("%s, tutorial %s at %s\n", MatchSummary(run.seed).c_str(), run.mode.c_str(),
                TutorialState(run.mode).c_str());
    return true;
}
