#pragma once
// The win/lose screen shown after a decided round: the winner and the loser side by side, each
// with its rematch tick, and a beam in the winner's colours. When it starts it opens the win/lose
// menu over itself. The match model makes it and reports the rematch votes and leaves to it.

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "match/Rematch.h"
#include "match/WinLoseAnimationParticipant.h"

class KruvZaptorBeam;
class Player;

class NewKruvWinLose : public engine::Component {
public:
    // The screen being shown; set by Init.
    inline static engine::Handle<NewKruvWinLose> Instance;

    engine::Handle<WinLoseAnimationParticipant> Winner, Loser;
    engine::Handle<KruvZaptorBeam> Zaptor;  // the beam across the screen, from winner to loser
    engine::OrderedMap<int, engine::Handle<WinLoseAnimationParticipant>> players;  // player number -> side

    // loser is null when the round had no losing team: that side stays hidden.
    void Init(Player* winner, Player* loser);
    // Updates the player's tick; nothing without a screen or for a player on neither side.
    static void ReadyChanged(int playernum, RematchReadyState state);

protected:
    void Start() override;
};
