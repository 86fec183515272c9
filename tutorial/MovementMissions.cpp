// Maps 0 and 1: getting about, and moving blocks out of the way.

#include "arena/Block.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Templates.h"
#include "match/Player.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/MissionScripts.h"
#include "tutorial/MissionSteps.h"
#include "tutorial/ProperTutorialMan.h"

using namespace MissionSteps;

namespace {

// Takes a pointer to one of the string members of Prefabs, so one helper serves both hints;
// without prefabs no hint appears.
void SpawnHint(const std::string Prefabs::*hint) {
    if (const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr) engine::Instantiate(prefabs->*hint);
}

// Ends on the first frame on which player 1's body stands in the goal.
engine::Routine WaitForPlayerOneIn(CoordRect goal) {
    // Checks before it waits, so a player already standing there wins at once. The goal at (17,
    // 5), sized 3 by 3, takes in columns 17 to 19 and rows 5 to 7.
    while (true) {
        const Player* one = PlayerOne();
        if (one && one->_Block && goal.Contains(one->_Block->Position)) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

engine::Routine MovementMission::RunSequence() {
    SpawnHint(&Prefabs::CatPawDpad);
    if (InterTitleMan* cards = InterTitleMan::Instance.get())
        co_await cards->StartRoutine(cards->ShowInterTitle(Text(RandomStrings::Training), "", false));
    Outline(GoalOutLines::MoveTo);
    Bottom(RandomStrings::GetToTheGoal);
    co_await StartRoutine(CheckWin());
    // The message and outline go before the win is reported, so neither stays up into what
    // follows.
    Delete();
    HideOutlines();
    ProperTutorialMan::NextTuteMap();
}

// Passes the routine on without being one itself; RunSequence starts it and waits.
engine::Routine MovementMission::CheckWin() { return WaitForPlayerOneIn(goal); }

// Same course as MovementMission, without the title card.
engine::Routine ActionMission::RunSequence() {
    SpawnHint(&Prefabs::CatPawAction);
    Outline(GoalOutLines::MoveTo);
    Bottom(RandomStrings::GetToGoalMoveBoxes);
    co_await StartRoutine(CheckWin());
    Delete();
    HideOutlines();
    ProperTutorialMan::NextTuteMap();
}

engine::Routine ActionMission::CheckWin() { return WaitForPlayerOneIn(goal); }
