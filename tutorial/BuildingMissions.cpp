// Maps 2 and 3: buying and placing blocks, and earning an income.

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/World.h"
#include "match/Immobiliser.h"
#include "match/Player.h"
#include "tutorial/MissionScripts.h"
#include "tutorial/MissionSteps.h"
#include "tutorial/ProperTutorialMan.h"

using namespace MissionSteps;

namespace {

// Gives null when the references are not set up, so callers treat that the same as an empty
// square.
Block* FirstBlockAt(Coord cell) { return Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(cell) : nullptr; }

// The first block of the square, marked restricted, when it is of that kind.
bool RestrictIfThere(Things kind, Coord cell) {
    Block* block = FirstBlockAt(cell);
    if (!block || block->WhatAmI != kind) return false;
    // Setting the flag again is harmless, which matters because CheckBuildThirdReactor calls this
    // every frame for blocks it has already marked.
    block->Restricted = true;
    return true;
}

}  // namespace

// Keeps the first trigger zone found as the build area. Without one, blockZone stays empty and
// CheckWinCondition finds no blocks to count.
void BuySellMissionController::Start() {
    if (const auto zones = engine::FindObjectsOfType<TriggerZone>(); !zones.empty()) blockZone = zones.front();
    StartRoutine(PlayMission());
}

// Plays the lesson as one coroutine: a frozen introduction with the camera zoomed in, then free
// play until CheckWinCondition returns. The restrictions come before the first wait so that
// nothing can be picked up or moved while the texts are showing.
engine::Routine BuySellMissionController::PlayMission() {
    Immobiliser::PlayersCantPickup(true);
    Immobiliser::RestrictAllBlocks();
    Immobiliser::ImmobilisePlayers(true);
    co_await engine::WaitSeconds(ShortWait);
    ZoomIn();
    co_await engine::WaitSeconds(ZoomWait);
    co_await Show(RandomStrings::Thisisyourbase);
    Outline(GoalOutLines::Shop);
    co_await Show(RandomStrings::YouBuyBlocksHere);
    HideOutlines();
    Outline(GoalOutLines::Bank);
    co_await Show(RandomStrings::ThisIsYourEnergy);
    HideOutlines();
    ZoomOut();
    co_await engine::WaitSeconds(ZoomWait);
    Immobiliser::ImmobilisePlayers(false);
    Immobiliser::PlayersCantSell(true);
    // The three kinds allowed here are the three that CheckWinCondition looks for, so the two
    // lists must change together.
    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Wall, Things::Pgen, Things::Zaptor});
    Permanent(RandomStrings::BuyStuff);
    Outline(GoalOutLines::PlaceBlocks);
    // Suspends this routine until the check has returned; the message and outline stay up until
    // then.
    co_await StartRoutine(CheckWinCondition());
    Delete();
    HideOutlines();
    ProperTutorialMan::NextTuteMap();
}

// Polls once a frame until the zone holds at least one block of each of the three kinds. The flags
// start from false on every pass, so a block that has left the zone no longer counts.
engine::Routine BuySellMissionController::CheckWinCondition() {
    while (true) {
        for (Things kind : {Things::Wall, Things::Pgen, Things::Zaptor}) Immobiliser::CheckBought(1, kind);
        bool zaptor = false, reactor = false, wall = false;
        if (const TriggerZone* zone = blockZone.get()) {
            const CoordRect area = zone->GetVolume();
            // Both bounds are inclusive: a zone from x 2 to 4 and y 1 to 2 has 3 times 2, so 6,
            // squares tested.
            for (int x = area.XMin(); x <= area.XMax(); ++x) {
                for (int y = area.YMin(); y <= area.YMax(); ++y) {
                    const Block* block = FirstBlockAt({x, y});
                    if (!block) continue;
                    zaptor |= block->WhatAmI == Things::Zaptor;
                    reactor |= block->WhatAmI == Things::Pgen;
                    wall |= block->WhatAmI == Things::Wall;
                }
            }
        }
        if (zaptor && reactor && wall) co_return;
        co_await engine::NextFrame();
    }
}

// Three build stages follow the frozen introduction: a reactor, a wall that connects another, then
// a third reactor with its walls. Each stage narrows what can be bought before it waits, and
// clears its outline and message before the next begins.
engine::Routine GetIncomeOneMission::PlayMission() {
    using namespace MissionSquares;
    Immobiliser::PlayersCantPickup(true);
    Immobiliser::RestrictAllBlocks();
    Immobiliser::ImmobilisePlayers(true);
    Immobiliser::PlayersCantSell(true);
    co_await engine::WaitSeconds(ShortWait);
    ZoomIn();
    co_await engine::WaitSeconds(ZoomWait);
    Outline(GoalOutLines::Income);
    co_await Show(RandomStrings::ThisIsIncomeGauge);
    co_await Show(RandomStrings::IncomeIsCrucial);
    HideOutlines();
    ZoomOut();
    co_await engine::WaitSeconds(ZoomWait);

    Immobiliser::ImmobilisePlayers(false);
    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Pgen});
    Outline(GoalOutLines::ReactorShop);
    Permanent(RandomStrings::BuyAReactor);
    co_await StartRoutine(Immobiliser::WaitUntilBought(1, Things::Pgen));
    HideOutlines();
    Outline(GoalOutLines::GreenThing);
    co_await Replace(RandomStrings::PlaceItOnTheGreenThing);
    co_await StartRoutine(Immobiliser::WaitForThingToBePlaced(Things::Pgen, FirstReactor));
    HideOutlines();
    // Repeated after the placement because the new reactor did not exist when the blocks were
    // restricted at the start.
    Immobiliser::RestrictAllBlocks();
    Delete();
    co_await engine::WaitSeconds(ShortWait);
    co_await Show(RandomStrings::ReactorsOnGreenThingsMakeEnergy);
    co_await Show(RandomStrings::YouHaveOneIncomeNow);

    // Replaces the reactor-only list, so this stage cannot be met by buying another reactor.
    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Wall});
    Outline(GoalOutLines::WallShop);
    Permanent(RandomStrings::BuyAWall);
    co_await StartRoutine(Immobiliser::WaitUntilBought(1, Things::Wall));
    HideOutlines();
    co_await Replace(RandomStrings::PlaceItHere);
    Outline(GoalOutLines::WallPlace);
    co_await StartRoutine(Immobiliser::WaitForThingToBePlaced(Things::Wall, ConnectingWall));
    HideOutlines();
    Immobiliser::RestrictAllBlocks();
    Delete();
    co_await engine::WaitSeconds(ShortWait);
    co_await Show(RandomStrings::YouConnectedAReactor);
    co_await Show(RandomStrings::YouHaveTwoIncomeNow);

    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Wall, Things::Pgen});
    Outline(GoalOutLines::ThreeBlock);
    Permanent(RandomStrings::BuildAndConnectAThird);
    co_await StartRoutine(CheckBuildThirdReactor());
    HideOutlines();
    Delete();
    ProperTutorialMan::NextTuteMap();
}

// Ends in one of two ways: the income has risen above 2, or the reactor and both walls stand on
// their set squares.
engine::Routine GetIncomeOneMission::CheckBuildThirdReactor() {
    while (true) {
        // An income of 2 goes on to test the squares; an income of 3 ends the stage at once,
        // wherever the blocks stand.
        if (Income() > 2) co_return;
        // The three results are stored before being combined. Joining the calls directly with &&
        // would skip the later ones, and a wall placed before the reactor would stay unrestricted.
        const bool reactor = RestrictIfThere(Things::Pgen, ThirdPgenPos);
        const bool wall = RestrictIfThere(Things::Wall, ThirdPgenWallPos);
        const bool wall2 = RestrictIfThere(Things::Wall, ThirdPgenWall2Pos);
        if (reactor && wall && wall2) co_return;
        co_await engine::NextFrame();
    }
}

// Limits player one's shopping list to one reactor and two walls, the same set of blocks that
// CheckBuildThirdReactor looks for. Does nothing when the player or its Build is absent.
void GetIncomeOneMission::ShoppingListrestrict() {
    const Player* one = PlayerOne();
    Build* build = one ? one->_Build.get() : nullptr;
    if (!build) return;
    build->shoppingListRestricted = true;
    build->HytuteShoppingList = {Things::Pgen, Things::Wall, Things::Wall};
}
