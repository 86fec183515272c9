#pragma once
// Records a headless match in the replay format, as the intro replay "tutedemo" was made:
//
//     beamfield --headless [--map NAME] --computer 1:NAME --opponent NAME --record FILE [--frames N] [--seed S]
//
// The match is played on the fixed clock until its first death (or N frames, when that comes
// first), then the recording is written to FILE as one line of JSON with the lobby description
// of the match: its map and its two seats.

#include <string>

#include "app/game/HeadlessStart.h"

struct RecordRequest : MatchSetup {
    std::string file;
    int frames = 60 * 60 * 5;
};

// False, with the reason in error, when the map is unknown, nothing was recorded or the file
// cannot be written.
bool RunRecording(const RecordRequest& request, std::string& error);
