/*
 * Turns larger errands into queues of smaller tasks. On activation a task reads the arena as it
 * stands, then either reports straight away or queues children with Add in the order they must
 * run: walk, turn, press. Building goes from acquiring a block to placing it, and placing may lead
 * to moving a turret that the new block obstructs. The held block is the state passed between
 * steps, so each pickup, purchase or placing relies on earlier steps having left the hand empty or
 * full as it needs.
 */
#include "ai/AITasksComposite.h"

#include "ai/AIController.h"
#include "ai/AITaskConnect.h"
#include "ai/AITasksPrimitive.h"
#include "ai/Scanner.h"
#include "arena/Block.h"
#include "arena/build/Build.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

ThingGrid& Solids() { return Refs::Ref->_SolidsGrid; }

std::string DescribeKind(const char* name, Things ting) { return std::string(name) + "(" + ThingName(ting) + ")"; }

}  // namespace

AITaskMoveAndBuy::AITaskMoveAndBuy(AIController& controller, AITask* parent, Things ting)
    : AITask(controller, parent), tingtobuy(ting) {}

std::string AITaskMoveAndBuy::Describe() const { return DescribeKind("MoveAndBuy", tingtobuy); }

void AITaskMoveAndBuy::Activate() {
    // Kinds other than Pgen and Zaptor fall through to the wall shop.
    const Coord shop = tingtobuy == Things::Pgen     ? Controller.ShopPosPgen()
                       : tingtobuy == Things::Zaptor ? Controller.ShopPoszaptor()
                                                     : Controller.ShopPosWall();
    // The false makes the walk end on the shop square itself; the turn then aims one square
    // outward from it.
    Add<AITaskMove>(shop, false);
    Add<AITaskTurn>(shop + DirectionTools::DirToCoord(Controller.Outward()));
    // Waiting after the walk lets income earned on the way count. It must precede AITaskGetBlock,
    // which presses once and fails if the hand is still empty.
    Add<AITaskWaitTillICanAffordThisBlock>(tingtobuy);
    Add<AITaskGetBlock>();
}

void AITaskMoveAndSell::Activate() {
    for (Coord shop : {Controller.ShopPosPgen(), Controller.ShopPosWall(), Controller.ShopPoszaptor()})
        TestShopPos(shop);
    Add<AITaskMove>(closeestShoppos, false);
    Add<AITaskTurn>(closeestShoppos + DirectionTools::DirToCoord(Controller.Outward()));
    // AITaskAction reports success without looking at the hand. A block that was not sold shows up
    // later, when AITaskGetBlock fails on a full hand.
    Add<AITaskAction>();
}

void AITaskMoveAndSell::TestShopPos(Coord shoppos) {
    const int dist = (shoppos - Controller.Cell()).ManhattanDist();
    // Distances ignore obstacles, and a tie keeps the earlier shop: with 9, 4 and 4 the second one
    // wins, since the last 4 is not smaller.
    if (dist >= minshopdist) return;
    closeestShoppos = shoppos;
    minshopdist = dist;
}

AITaskMoveAndPickup::AITaskMoveAndPickup(AIController& controller, AITask* parent, Coord square)
    : AITask(controller, parent), pos(square) {}

std::string AITaskMoveAndPickup::Describe() const { return DescribeAt("MoveAndPickup", pos); }

void AITaskMoveAndPickup::Activate() {
    // The true stops the walk beside the square, because the block to lift occupies it.
    Add<AITaskMove>(pos, true);
    Add<AITaskTurn>(pos);
    Add<AITaskGetBlock>();
}

AITaskMoveAndPlace::AITaskMoveAndPlace(AIController& controller, AITask* parent, Coord square, bool resite)
    : AITask(controller, parent), pos(square), resitezaptor(resite) {}

std::string AITaskMoveAndPlace::Describe() const { return DescribeAt("MoveAndPlace", pos); }

void AITaskMoveAndPlace::Activate() {
    Add<AITaskMove>(pos, true);
    Add<AITaskTurn>(pos);
    Add<AITaskPlaceBlock>(pos);
    // Runs after the placing, when the hand is empty again and can lift the turret.
    if (resitezaptor) Add<AITaskReSiteZaptorIfIBlockedIt>(pos);
}

AITaskAcquireThisBlock::AITaskAcquireThisBlock(AIController& controller, AITask* parent, Things ting)
    : AITask(controller, parent), whattoget(ting) {}

std::string AITaskAcquireThisBlock::Describe() const { return DescribeKind("Acquire", whattoget); }

void AITaskAcquireThisBlock::Activate() {
    const Build* build = Controller.GetBuild();
    if (!build) return ImDone(false);
    // The right kind already in hand saves the trip. Another kind is sold before buying, because
    // the purchase step fails with a full hand.
    if (build->AreYeHoldin() && build->WhatAreYeHoldin() == whattoget) return ImDone(true);
    if (build->AreYeHoldin()) Add<AITaskMoveAndSell>();
    Add<AITaskMoveAndBuy>(whattoget);
}

AITaskBuildThisBlockHere::AITaskBuildThisBlockHere(AIController& controller, AITask* parent, Coord square,
                                                   Things kind, bool defence)
    : AITask(controller, parent), site(square), ting(kind), defenseblock(defence) {}

std::string AITaskBuildThisBlockHere::Describe() const {
    return std::string("Build(") + ThingName(ting) + " at " + site.ToString() + (defenseblock ? ", defence)" : ")");
}

void AITaskBuildThisBlockHere::Activate() {
    // An occupied site is not cleared. For a requested Pgen, an own Pgen there counts as success
    // at no cost, while an own wall or an enemy block fails the task.
    if (Solids().IsAnyBlockHere(site)) {
        const Block* mine = Solids().GetThingHere(site, Controller.PlayerNum());
        return ImDone(mine && mine->WhatAmI == ting);
    }
    Add<AITaskAcquireThisBlock>(ting);
    Add<AITaskMoveAndPlace>(site, true);
}

// Flagging happens here so that it covers both a block found standing on activation and one just
// placed. The square is looked up again, so a block lost in the meantime is simply not flagged.
void AITaskBuildThisBlockHere::ImDone(bool succeeded) {
    // Only the first report may flag the block: a later one follows a failure.
    if (defenseblock && succeeded && !done)
        if (Block* mine = Solids().GetMyBlockHere(site, Controller.PlayerNum())) mine->DefenseBlock = true;
    BaseImDone(succeeded);
}

AITaskBuildAndConnectPgen::AITaskBuildAndConnectPgen(AIController& controller, AITask* parent, Coord square)
    : AITask(controller, parent), site(square) {}

std::string AITaskBuildAndConnectPgen::Describe() const { return DescribeAt("BuildAndConnectPgen", site); }

void AITaskBuildAndConnectPgen::Activate() {
    // The Pgen is queued first so that it stands on the site when the connecting task starts.
    Add<AITaskBuildThisBlockHere>(site, Things::Pgen, false);
    Add<AITaskConnect>(site);
}

void AITaskIdle::Activate() {
    const int x = Controller.Side() == LeftRight::Right ? homespotsXcoordRight : homespotsXcoordLeft;
    const ZaptorGrid* beams = ZaptorGrid::Instance.get();
    const VolumesManager* volumes = VolumesManager::Instance.get();
    for (int y : homespotsYcoords) {
        const Coord spot{x, y};
        // Spots outside the playable area (a map unlike the built-in arena) are never reachable.
        if (volumes && !volumes->IsThisWithinMapVolumes(spot)) continue;
        // The first spot free of things and beams wins, and just one walk is queued. On the right
        // side, if (14, 5) is occupied and a beam crosses (14, 6), the player heads for (14, 4).
        // When no spot qualifies, the task fails.
        if (Solids().IsSomethingHere(spot) || (beams && beams->IsAnyBeamHere(spot))) continue;
        Add<AITaskMove>(spot, false);
        return;
    }
    ImDone(false);
}

AITaskReSiteZaptorIfIBlockedIt::AITaskReSiteZaptorIfIBlockedIt(AIController& controller, AITask* parent,
                                                               Coord placed)
    : AITask(controller, parent), placedblokpos(placed) {}

std::string AITaskReSiteZaptorIfIBlockedIt::Describe() const { return DescribeAt("ReSiteZaptor", placedblokpos); }

// Three cases need no move and succeed at once: the placed block is itself an own turret, no
// turret is found behind it, or the square ahead of it is taken.
void AITaskReSiteZaptorIfIBlockedIt::Activate() {
    const int me = Controller.PlayerNum();
    if (Solids().GetMyZaptorHere(placedblokpos, me)) return ImDone(true);
    const Block* behind = Scanner::GetZaptorsBehindMe(placedblokpos, Controller);
    if (!behind) return ImDone(true);
    const Coord front = placedblokpos + Controller.CoordTowardsThem();
    if (Solids().IsAnyBlockHere(front)) return ImDone(true);
    // The position is copied because the queued tasks run later, when the block may have been
    // lifted or destroyed.
    const Coord z = behind->Position;
    const Zaptor* role = dynamic_cast<const Zaptor*>(behind->Energon.get());
    Add<AITaskMoveAndPickup>(z);
    // Passing false keeps the moved turret from starting another re-siting.
    Add<AITaskMoveAndPlace>(front, false);
    // The second block lands ahead of the first. With steps of (1, 0) towards them and (-1, 0)
    // towards me, a block placed at (7, 4) and a turret at (6, 4), the turret goes to (8, 4), then
    // the block from (5, 4) goes to (9, 4). If the role is not a Zaptor the cast gives null and
    // one block moves.
    if (role && role->_DamageType > DamageType::OneNormal) {
        Add<AITaskMoveAndPickup>(z + Controller.CoordTowardsMe());
        Add<AITaskMoveAndPlace>(front + Controller.CoordTowardsThem(), false);
    }
}

// The new block is already in place by now, so a failed turret move must not make the build count
// as failed.
void AITaskReSiteZaptorIfIBlockedIt::ImDone(bool) { BaseImDone(true); }

AITaskTestPathfinding::AITaskTestPathfinding(AIController& controller, AITask* parent) : AITask(controller, parent) {
    AddWalks();
}

void AITaskTestPathfinding::AddWalks() {
    Add<AITaskMove>(Coord{8, 2}, false);
    Add<AITaskMove>(Coord{8, 8}, false);
}

// Queues both walks again instead of calling BaseImDone, so neither success nor failure ends the
// task.
void AITaskTestPathfinding::ImDone(bool) { AddWalks(); }
