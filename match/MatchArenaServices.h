#pragma once
// Answers the arena's questions about the match being played from the launcher's current match,
// and passes the arena's records to the running recording.

#include "arena/ArenaMatchServices.h"

class MatchArenaServices : public ArenaMatchServices {
public:
    bool ProperTutorial() const override;
    bool GuidedTutorial() const override;
    bool TutorialMatch() const override;
    bool OnlineWithRemotePlayers() const override;
    bool RoundOver() const override;
    bool PlaybackSoundsOff() const override;

    bool Recording() const override;
    void RecordBlockSplode(int playernum, Coord pos) override;
    void RecordBuy(int playernum, Things ting, Coord shoppos) override;
    void RecordSell(int playernum, Coord shoppos) override;
    void RecordPlace(int playernum, Things ting, Coord pos, Direction facing, float hp) override;
    void RecordPickup(int playernum, Things ting, Coord pos, float health) override;
    void RecordZaptorOn(int playernum, Coord pos) override;
    void RecordZaptorOff(int playernum, Coord pos) override;
};
