#pragma once
// One round of a match: whether it is decided and who has voted for the next one.

#include "engine/OrderedMap.h"
#include "match/PlayerInfo.h"

class Round {
public:
    bool Rematch = false;
    bool RoundOver = false;
    engine::OrderedMap<int, bool> RestartCommands;  // player number -> voted for another round

    Round() = default;
    // Every player's vote starts false.
    Round(const PlayerInfos& playas, bool rematch);

    // True when every player has voted (also when there are none).
    bool CheckAllGaveRestartCommand() const;
};
