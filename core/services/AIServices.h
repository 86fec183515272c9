#pragma once
// What the arena, the match and the tutorials ask of the computer opponents. The personalities
// are in AIPersonalities.h and the grid search in core/PathFinding.h; the opponent subsystem
// installs the controller. Commands name the computer player by its player number; a number that
// is no computer player of the arena is ignored.

#include "core/Coord.h"
#include "core/PlayerBase.h"
#include "core/Things.h"
#include "core/services/Service.h"
#include "engine/Component.h"

class AIServices {
public:
    virtual ~AIServices() = default;

    // Attaches a computer-player controller to the player and binds it; none without opponents.
    virtual engine::Component* AddAIController(PlayerBase& player) {
        (void)player;
        return nullptr;
    }
    // A defence block of that computer player was destroyed: its cell joins the rebuild list.
    virtual void DefenseBlockSploded(int ownerPlayerNum, Coord pos) { (void)ownerPlayerNum, (void)pos; }

    // The guided tutorial's commands. Each drops what the computer player was doing, slows it to
    // the tutorial pace and, once done (or failed), leaves it standing until the next command.
    // Buys the kind, then walks back to the right-side spawn square (14, 5).
    virtual void BuyThis(int playernum, Things whattobuy) { (void)playernum, (void)whattobuy; }
    // Places the held block there (moving its own turret in front if the block blocks one), then
    // walks back to (14, 5).
    virtual void PlaceHere(int playernum, Coord here) { (void)playernum, (void)here; }
    // Buys and places a wall, then buys and places a reactor.
    virtual void BuildSecondReactor(int playernum, Coord wallpos, Coord reactpos) {
        (void)playernum, (void)wallpos, (void)reactpos;
    }
    // From now on the computer player plays by itself (at the tutorial pace).
    virtual void PlayOn(int playernum) { (void)playernum; }
    // A debugging command: walks to the cell and stands there.
    virtual void GoHere(int playernum, Coord here) { (void)playernum, (void)here; }
    // The computer player has nothing to do: its last command is done, or it stopped for the round.
    virtual bool IsPassive(int playernum) const {
        (void)playernum;
        return true;
    }
};

inline AIServices& AI() {
    return Service<AIServices>::Get();
}
