#include "match/NewKruvWinLose.h"

#include "match/Player.h"

void NewKruvWinLose::Init(Player* winner, Player* loser) {
    Winner = winner;
    Loser = loser;
}

void NewKruvWinLose::ReadyChanged(int playernum, ReadyState state) { States.insert_or_assign(playernum, state); }
