#pragma once
// Turns the lobby's description of a custom match into the match model's match as one player sees
// it: that player's record is local and every other one remote, the player's own side is shown on
// the left (a spectator keeps every record's own side), the seat's order number becomes the home
// base, and a random map choice becomes the built-in map the host drew. The launcher uses it for
// a lobby's launch and for replays (with the recording device's player number).

#include <memory>

#include "core/PlayerAppearance.h"
#include "match/MatchData.h"
#include "match/PlayerInfo.h"

class OldMatch;

struct MatchFromMatchData {
    MatchFromMatchData() = delete;

    static std::shared_ptr<OldMatch> GetMatch(const MatchData& data, int myplayernum);
    // Every record that is not a spectator's, in list order.
    static PlayerInfos GetPlayerInfo(const MatchData& data, int myplayernum);
    static std::shared_ptr<PlayerInfo> GetOnePlayerInfo(const PlayerMatchData& pdata, int myplayernum,
                                                        const MatchData& matchdata);
    static LocalOrRemote IsThisPlayerLocalOrRemote(const PlayerMatchData& pdata, int myplayernum);
    static LeftRight IsThisPlayerLeftOrRight(const PlayerMatchData& pdata, int myplayernum,
                                             const MatchData& matchdata);
    static bool AreYouOnMyTeam(const PlayerMatchData& pdata, int myplayernum, const MatchData& matchdata);
    static PlayerAppearance GetAppearance(const PlayerMatchData& pdata);
};
