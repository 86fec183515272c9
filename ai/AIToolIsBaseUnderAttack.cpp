/*
 * Asks ZaptorGrid for an enemy beam on the controller's three fixed base squares, then turns the
 * turret it returned into a wall position in the same row.
 */
#include "ai/AIToolIsBaseUnderAttack.h"

#include "ai/AIController.h"
#include "arena/Block.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"

namespace {

bool RightSide(const AIController& controller) { return controller.Side() == LeftRight::Right; }

}  // namespace

Zaptor* AIToolIsBaseUnderAttack::GetEnemyZaptorFiringOnMyBase(const AIController& controller) {
    const ZaptorGrid* grid = ZaptorGrid::Instance.get();
    if (!grid) return nullptr;
    const int x = RightSide(controller) ? XposRight : XposLeft;
    for (int y : BaseYPositions)
        if (Zaptor* enemy = grid->GetEnemyBeamHere({x, y}, controller.PlayerNum())) return enemy;
    return nullptr;
}

Coord AIToolIsBaseUnderAttack::DetermineDefenseBlockPos(const Zaptor& enemy, const AIController& controller,
                                                        int spacing) {
    const Block* block = enemy.GetBlock();
    // A turret without a block has no row to read, so the middle base row, 5, stands in.
    const int y = block ? block->Position.y : BaseYPositions[1];
    // A spacing of 2 gives column 13 on the right and 3 on the left.
    return RightSide(controller) ? Coord{XposRight - spacing, y} : Coord{XposLeft + spacing, y};
}
