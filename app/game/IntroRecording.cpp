/*
 * Plays a scripted or computer match headless while the recorder runs, then writes the recording
 * as one line of JSON. The match must have begun before recording starts, and recording must start
 * before the first frame is played. The lobby description is added only after play, from the match
 * that the game master still holds.
 */
#include "app/game/IntroRecording.h"

#include <cstdio>

#include "app/game/HeadlessStart.h"
#include "core/References.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/GameRecorder.h"
#include "match/MatchData.h"
#include "match/Player.h"

namespace {

// Serves as the stop condition for Play, which tests it after a frame. An empty handle or an entry
// that is not a Player fails the cast and is passed over.
bool SomebodyDied() {
    if (!Refs::Ref) return false;
    for (const auto& [num, handle] : Refs::Ref->Players)
        if (const Player* player = dynamic_cast<const Player*>(handle.get()); player && player->IAmDead) return true;
    return false;
}

// The lobby's description of the match being played: its map and one seat per player.
MatchData Describe(const OldMatch& match) {
    MatchData data;
    if (match.Map) data.MapData = *match.Map;
    for (const auto& player : match.Players) {
        PlayerMatchData seat;
        seat.Num = player->PlayerNum;
        seat.Team = player->TeamNum;
        seat.LR = player->LeftOrRight;
        // Teams count from 1 and bases from 0 here, so team 2 gets base 1.
        seat.MyBase = player->TeamNum - 1;
        data.Players.push_back(seat);
    }
    return data;
}

}  // namespace

bool RunRecording(const RecordRequest& request, std::string& error) {
    HeadlessGame game(request.seed);
    if (!game.BeginMatch(request, error)) return false;
    GameRecorder::StartRecording();
    if (!game.Play(request.frames, error, SomebodyDied)) return false;
    GameRecorder* recorder = GameRecorder::Instance.get();
    const GameMaster* gm = GameMaster::Current();
    // Checked before anything is written, so a run without actions leaves the file alone. The
    // match is needed too, since the description is read from it.
    if (!recorder || !recorder->matchrecording || recorder->matchrecording->Actions.empty() || !gm || !gm->_Match) {
        error = "nothing was recorded";
        return false;
    }
    MatchRecording& recording = *recorder->matchrecording;
    // The description has to be in the recording before it is turned into JSON below.
    recording.MatchData = Describe(*gm->_Match);
    recording.MyPlayerNum = 1;
    recording.Serialize();
    // A file named on the command line goes only into a folder that is there, as a screenshot does.
    if (!engine::Files::WriteAllText(request.file, engine::ToJsonText(recording) + "\n", {.createFolders = false})) {
        error = "the recording could not be written to " + request.file;
        return false;
    }
    std::printf("beamfield: recorded %zu actions over %.1f s into %s\n", recording.Actions.size(),
                engine::Time::timeSinceLevelLoad(), request.file.c_str());
    return true;
}
