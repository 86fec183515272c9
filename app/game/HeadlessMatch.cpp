/*
 * Plays one match for a fixed number of frames and prints its summary, leaving set-up and stepping
 * to HeadlessGame.
 */
#include "app/game/HeadlessMatch.h"

#include <cstdio>

#include "app/game/MatchSummary.h"
#include "engine/Files.h"

bool RunHeadlessMatch(const MatchRun& run, std::string& error, PictureTaker takePicture) {
    const bool picture = !run.screenshot.empty();
    HeadlessGame game(run.seed, picture);
    if (!game.BeginMatch(run, error)) return false;
    const bool played = picture ? game.PlayIntoPicture(takePicture, run.frames, run.screenshot, error)
                                : game.Play(run.frames, error);
    // A failed set-up can be noticed after the picture was written, so that case alone deletes the
    // file.
    if (!played) {
        // A picture of a half-built arena is no picture of the match.
        if (picture && error == kArenaSetUpFailed) engine::Files::DeleteFile(run.screenshot);
        return false;
    }
    std::printf("%s\n", MatchSummary(run.seed).c_str());
    return true;
}
