#pragma once
// The current match: its players, kind and flags, map choice, scores per team, the current round
// with its rematch votes, and the recording when it is a replay. One match lasts many rounds;
// every round reloads the arena scene with the same match.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "maps/MatchMapData.h"
#include "match/MatchRecording.h"
#include "match/PlayerInfo.h"
#include "match/Round.h"
#include "match/SpecialMatchType.h"

class OldMatch : public std::enable_shared_from_this<OldMatch> {
public:
    std::shared_ptr<MatchMapData> Map;  // null: no map choice, the arena stays empty
    std::optional<std::vector<int>> RandomMapIndices;
    PlayerInfos Players;
    engine::OrderedMap<int, int> Scores;  // team number -> rounds won
    Round CurrentRound;
    int RoundNumber = 0;
    SpecialMatchType MatchType = SpecialMatchType::Online;
    bool IaminWaitingRoom = false;
    bool VSAI = false;
    bool ControlsTweak = false;
    bool CustomMatch = false;
    std::shared_ptr<MatchRecording> Recording;
    bool ProperTutorial = false;
    bool TuteDemo = false;
    int winplayer = 0;
    int loseplayer = 0;  // 0 when the round had no losing team
    std::optional<bool> PlayerLeftIsWinner;
    bool toldGamerJibeAlready = false;

    // A match that is not built from a lobby description (custom false) clears the match
    // coordination, so no pending custom match is left behind.
    OldMatch(PlayerInfos playas, bool custom);

    // The first record with that number, or null.
    PlayerInfo* GetPlayer(int playernum) const;
    // Mirrors every seated record's spawn cell in place about x = 8.
    void MirrorSpawns();
    bool DoesMatchHaveRemotePlayers() const;
    bool IsThereMoreThanOnePlayer() const;

    // A player's death, once per death: decides the round by the kind of match.
    void PlayerDied(int deadplayer);
    // The classic round end on the launcher's current match: score, slow motion, post-match screen.
    static void PlayOldPostMatchThing(int winningteam);
    void ClassicMatchOverProcedure(int winplayer, int loseplayer);
    // The post-match screen once the round's result is final (online: once the other side agrees).
    void ShowPostMatchScreenOnceFinal();
    void ShowPostMatchScreen();
    // The round has no result both sides hold: no win/lose screen, the match ends with the reason
    // shown and only the way back offered.
    void RoundResultLost(const std::string& why);
    void VictoryOrDefeatMusic(int winplayer);

    // Rematch votes; both are ignored while the round is still being played.
    void LocalRestartCommandGiven();
    void RemoteRestartCommandGiven(int playernum);
    void CheckRestart();
    void NewRound(bool rematch);

    // A peer left: the round, if still running, goes to the remaining player.
    void PlayerDisconnected(int goneplayer);
    void IncrementSkill(int deadplayer);
    void ReloadProperTuteLvlIDied();
};
