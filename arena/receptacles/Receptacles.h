#pragma once
// A receptacle display: energy shown as filled holes, for a bank's store, a price slot's price and a
// turret's charge. It only shows; the owner keeps the real amount and tells the display each change.
// A position equal to the zero vector means "no position": the ball appears or goes in place.

#include <vector>

#include "arena/receptacles/ReceptacleGroup.h"
#include "core/Direction.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class Receptacles : public engine::Component {
public:
    // In creation order: balls fill them in this order and leave in reverse.
    std::vector<engine::Handle<ReceptacleGroup>> HoleGroups;
    // The count as the display knows it; may run past the holes or below 0, only what fits is drawn.
    int currentballs = 0;

    // A bank: numberofgroups rows of five, the first hole at firstholepos (world), rows Ygap apart
    // upward, holes Xgap apart along the row.
    void InitBank(const engine::Vector3& firstholepos, float Ygap, float Xgap, const ColourPalette& pal,
                  int numberofgroups);
    // A price slot: groups of five, each one cell further along dir; isZaptor is not used.
    void Init(int numberofholes, Direction dir, const ColourPalette& pal, bool isZaptor, bool isShop);
    // A turret: numberofholes holes evenly from the display to EndRelativePos from it (world).
    void InitZaptor(int numberofholes, const ColourPalette& pal, const engine::Vector3& EndRelativePos);

    void BallArrived(const engine::Vector3& fromHere);
    void BallRemoved(const engine::Vector3& tohere);
    // Adds or removes balls one by one until the count is targetvalue.
    void SetBallAmount(int targetvalue, const engine::Vector3& fromhere);
    // The full holes fade out and the count drops to 0 at once.
    void BallsUsed();
    // Every hole flies off and fades; the count drops to 0.
    void Splode();
    // Every hole in use flashes its ring.
    void NotEnoughMoney();

    // One group at the display's position plus offset (world), taking holes off num.
    void CreateHoles(int& num, const engine::Vector3& offset, const engine::Color& oncolour,
                     const engine::Color& offcol, bool ShowHoles, bool isshop, float Xgap);

    // Balls drawn in the holes.
    int DrawnBalls() const;
    int HolesInUse() const;
};
