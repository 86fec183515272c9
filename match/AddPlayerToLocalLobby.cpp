/*
 * Builds a non-host record numbered and named from startIndex, hands it to the online services,
 * then advances the counter.
 */
#include "match/AddPlayerToLocalLobby.h"

#include <string>

#include "core/services/OnlineServices.h"
#include "match/PlayerMatchData.h"

void AddPlayerToLocalLobby::AddOne() {
    PlayerMatchData player;
    player.Host = false;
    player.Num = startIndex;
    player.Name = "player " + std::to_string(startIndex);
    player.Col = 0;
    player.Bod = 0;
    Online().PlayerArrived(player);
    ++startIndex;
}
