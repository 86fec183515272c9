#pragma once
// Creates one character per match record on its spawn cell and registers the local people for
// input. Stateless; the arena registry holds one.

#include "match/PlayerInfo.h"

class Player;

class PlayerSpawner {
public:
    // Every record in order, then eight passes of input registration over the player table, so
    // that further gamepads drive the same players in turn.
    void SpawnPlayers(bool mirror, const PlayerInfos& playas) const;
    Player* SpawnPlayer(const std::shared_ptr<PlayerInfo>& pinfo, bool mirror) const;

    static constexpr int ControlPasses = 8;
};
