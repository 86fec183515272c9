#pragma once
// What the arena simulation asks of the match being played and of its recorder. The match flow
// installs the real service; the defaults answer as for an arena with no current match: no
// tutorial, no remote players, a round still open, nothing recorded.

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/Service.h"

class ArenaMatchServices {
public:
    virtual ~ArenaMatchServices() = default;

    // A tutorial-missions match: walls are weaker and bases take more damage.
    virtual bool ProperTutorial() const { return false; }
    // The guided controls tutorial: nothing dies by damage there.
    virtual bool GuidedTutorial() const { return false; }
    // The tutorial match: a destroyed base is marked dead but stays standing.
    virtual bool TutorialMatch() const { return false; }
    // An online match with players driven by peers: their peers decide when their bases die.
    virtual bool OnlineWithRemotePlayers() const { return false; }
    // The current round is decided: turrets count no more balls.
    virtual bool RoundOver() const { return false; }
    // A replay plays with its sounds muted.
    virtual bool PlaybackSoundsOff() const { return false; }

    // A recording runs; the arena adds its records through the calls below.
    virtual bool Recording() const { return false; }
    virtual void RecordBlockSplode(int playernum, Coord pos) { (void)playernum, (void)pos; }
    // The build cursor's actions.
    virtual void RecordBuy(int playernum, Things ting, Coord shoppos) {
        (void)playernum, (void)ting, (void)shoppos;
    }
    virtual void RecordSell(int playernum, Coord shoppos) { (void)playernum, (void)shoppos; }
    virtual void RecordPlace(int playernum, Things ting, Coord pos, Direction facing, float hp) {
        (void)playernum, (void)ting, (void)pos, (void)facing, (void)hp;
    }
    virtual void RecordPickup(int playernum, Things ting, Coord pos, float health) {
        (void)playernum, (void)ting, (void)pos, (void)health;
    }
    // A turret of that owner at that cell started or stopped firing.
    virtual void RecordZaptorOn(int playernum, Coord pos) { (void)playernum, (void)pos; }
    virtual void RecordZaptorOff(int playernum, Coord pos) { (void)playernum, (void)pos; }
};

inline ArenaMatchServices& ArenaMatch() {
    return Service<ArenaMatchServices>::Get();
}
