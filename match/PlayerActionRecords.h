#pragma once
// The narrow hook through which a player's steps, turns and death reach the match recording while
// one runs (GameRecorder::Recording). The recorder installs itself here; until it does, nothing
// is kept.

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/services/Service.h"

class PlayerActionRecords {
public:
    virtual ~PlayerActionRecords() = default;

    virtual void RecordMove(int playernum, Coord pos) { (void)playernum, (void)pos; }
    virtual void RecordTurn(int playernum, Direction facing) { (void)playernum, (void)facing; }
    virtual void RecordPlayerDie(int playernum) { (void)playernum; }
};

inline PlayerActionRecords& PlayerRecords() {
    return Service<PlayerActionRecords>::Get();
}
