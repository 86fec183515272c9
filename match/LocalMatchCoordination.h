#pragma once
// The match coordination of a custom match on a device without online play: a lobby played on
// this device, and the replays of lobby matches. It holds the lobby's description and the round's
// state, and ends each round as the lobby does: the dead player's blocks pass on, a winning team
// saves the recording and scores, and after the slow motion the menus come back (to the lobby, or
// to the replay viewer). A demo replay takes the classic round end, which advances the attract
// loop. Everything else answers as the offline defaults do.

#include "core/services/OnlineServices.h"
#include "match/MatchData.h"

class LocalMatchCoordination : public OnlineServices {
public:
    MatchData* PendingMatchData() override { return &pending_; }
    std::optional<int> PendingMapType() const override { return static_cast<int>(pending_.MapData.MapType); }
    // A replay plays with the options of its own recording, a custom match with the lobby's; other
    // matches keep the generic options.
    const MatchGameOptionsData* PendingGameOptions() const override;
    bool Local() const override { return true; }
    bool RoundIsOver() const override { return roundIsOver_; }
    void SetRoundIsOver(bool over) override { roundIsOver_ = over; }
    void ClearMatchCoordination() override;
    void PlayerDied(int playernum) override;
    void PlayerArrived(const PlayerMatchData& pdata) override { pending_.AddPlayer(pdata); }

    // Each seated record of that team is marked a winner and scores; every other record is not.
    void IncrementScore(int winningTeam);
    // After a decided lobby round: the slow motion, then back to the menus.
    void RoundOver();
    static void BackToLobby();

private:
    MatchData pending_;
    bool roundIsOver_ = false;
};
