#pragma once
// The win/lose screen shown after a decided round, with each player's rematch state. Its screens
// and menu come with the post-match task; the round end already makes it and reports to it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class Player;

enum class ReadyState : int { NotReady = 0, Ready = 1, Gone = 2 };

class NewKruvWinLose : public engine::Component {
public:
    inline static engine::Handle<NewKruvWinLose> Instance;

    engine::Handle<Player> Winner;
    engine::Handle<Player> Loser;  // null when the round had no losing team
    engine::OrderedMap<int, ReadyState> States;  // player number -> shown state

    void Init(Player* winner, Player* loser);
    // Shows a player's rematch state.
    void ReadyChanged(int playernum, ReadyState state);

protected:
    void Awake() override { Instance = this; }
};
