#pragma once
// The strategist's attack questions: where a new single turret goes, which single turret to
// lengthen into a two-block one, and where a reactor with a turret right beside it goes (the
// cheese sites, fixed squares of the built-in arena). Turrets fire towards the enemy side, so
// every rating looks along the candidate's row (lane) in that direction. A new chooser answers
// each question; it changes nothing in the arena.

#include <functional>
#include <optional>
#include <vector>

#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/Things.h"

class AIController;
class Block;

class AIToolZaptorSiteChooser {
public:
    struct CoordAndRating {
        Coord ZaptorPos{0, 0};
        int Rating = 0;
    };

    const AIController* controller = nullptr;
    int lanetoattack = 0;
    int zaptorXpos = 0;
    bool Ysucceeded = false;
    bool Xsucceeded = false;
    const std::vector<Coord> CheezSites{{6, 5}, {8, 5}, {10, 5}, {6, 2}, {6, 8}, {8, 2}, {8, 8}};
    int currentCheezrating = 0;
    Coord currentCheezSite{0, 0};
    Coord currentCheezZaptorSite{0, 0};

    // (0, 0) when there is no site. Without usable: the best lane's column, or none. With it: the
    // best lane that gives a usable square; a lane with no column, or whose column is not usable,
    // is passed over for the next.
    Coord FindBestZaptorSite(const AIController& controller, const std::function<bool(Coord)>& usable = {});
    Coord FindBestSuperZaptorSite(const AIController& controller);
    // Position: the reactor square; Size: the turret square. CoordRect::Zero when there is none.
    CoordRect FindBestCheezSite(const AIController& controoller);
    CoordRect FindBestSuperCheezSite(const AIController& controoller);

    void FindBestLaneToAttack();
    int GetPriorityOfThisLane(int y, const std::vector<int>& scanpositions) const;
    void FindBestXPosForZaptor();
    std::optional<bool> NeighbourScan(int xpos) const;
    static bool CheckBlockConnected(const Block& blok);
    int LayerFillScan(int xpos) const;
    std::optional<bool> evaluateSquare(Coord square) const;
    int RateCheezSite(Coord site) const;
    CoordAndRating GetBestCheezCoord(Coord site) const;
    std::vector<Coord> GetCheezSites(Coord pgensite) const;

    // What a beam from the square along dir would meet first within 17 squares: the kind of the
    // first block, Nothing when that block is the player's own or there is none.
    static Things GetZaptorTargetThing(Coord Zaptor, Coord dir, int myplayernum);
    static int GetSuperTargetRating(Things target);
    static int GetCheezTargetRating(Things target);
    static int GetSuperCheezTargetRating(Things target);

private:
    std::vector<int> passedLanes_;  // lanes whose site was not usable
    int RateTarget(Coord from, int (*rating)(Things)) const;
};
