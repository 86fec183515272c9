#pragma once
// The player records of matches played on this device, the fixed neutral and universal owners,
// and the colour rule that keeps two opponents apart.

#include <optional>

#include "match/PlayerInfo.h"

class PlayerInfoFromNET {
public:
    PlayerInfoFromNET() = delete;

    // Per pair a left player of team 1 (numbers 1, 3, ...) and a right player of team 2 (2, 4, ...),
    // seated in front of their bases. The second record takes rightplayercolpal when given.
    static PlayerInfos CreateLocalPlayerinfo(std::optional<int> rightplayercolpal, int numPlayersPerTeam);
    // The local appearance's body for this device's own player, else the second body.
    static int GetLocalBodNum(int numplayers, int playerindex, int iterator, bool myplayer);
    static PlayerInfo CreateNeutralPlayer();
    static PlayerInfo CreateUniversalPlayer();
    // Two records of one colour: the right one's colour becomes 1 for 0, 0 for 1, else its negative
    // (a hue-shifted palette). Any other list is left alone.
    static void IfSameColorSwap(PlayerInfos& Players);

private:
    static PlayerInfo FixedOwner(int num, int palette, const char* name);
};
