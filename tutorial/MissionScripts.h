#pragma once
// The six mission scripts, one per mission map. Each starts when MissionMaster switches its object
// on, runs its steps in order (restrictions, messages, outlines, waits for a goal) and ends by
// reporting the mission won. Player 1 plays; player 2 is an idle dummy.

#include <vector>

#include "arena/TriggerZone.h"
#include "core/Coord.h"
#include "core/CoordRect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "tutorial/MissionSquares.h"

class Block;

// Map 0: walk into the goal.
class MovementMission : public engine::Component {
public:
    CoordRect goal = MissionSquares::MoveGoal;

protected:
    void Start() override { StartRoutine(RunSequence()); }

private:
    engine::Routine RunSequence();
    engine::Routine CheckWin();
};

// Map 1: walk into the goal, moving blocks out of the way.
class ActionMission : public engine::Component {
public:
    CoordRect goal = MissionSquares::MoveGoal;

protected:
    void Start() override { StartRoutine(RunSequence()); }

private:
    engine::Routine RunSequence();
    engine::Routine CheckWin();
};

// Map 2: the base tour, then one of each block placed in the trigger zone.
class BuySellMissionController : public engine::Component {
public:
    engine::Handle<TriggerZone> blockZone;

protected:
    void Start() override;

private:
    engine::Routine PlayMission();
    engine::Routine CheckWinCondition();
};

// Map 3: income: a reactor on the fuel node, a wall connecting a second one, then a third.
class GetIncomeOneMission : public engine::Component {
public:
    Coord ThirdPgenPos = MissionSquares::ThirdPgenPos;
    Coord ThirdPgenWallPos = MissionSquares::ThirdPgenWallPos;
    Coord ThirdPgenWall2Pos = MissionSquares::ThirdPgenWall2Pos;

    // A shopping list instead of the buy list: one reactor and two walls in all.
    void ShoppingListrestrict();

protected:
    void Start() override { StartRoutine(PlayMission()); }

private:
    engine::Routine PlayMission();
    engine::Routine CheckBuildThirdReactor();
};

// Map 4: too many Zaptors: get the income positive again by removing some.
class RemoveZaptorsMission : public engine::Component {
public:
    std::vector<engine::Handle<Block>> Zaptors;
    std::vector<engine::Handle<engine::GameObject>> Goals;
    bool checkingzaptors = true;

    void TurnOffAllGoals();
    static bool IsZaptorConnected(const Block& blok);
    static void UnrestrictZaptors();

protected:
    void Start() override { StartRoutine(PlayMission()); }

private:
    engine::Routine PlayMission();
    engine::Routine SetGoals();
    engine::Routine CheckRemoveZaptors();
};

// Map 5: destroy the enemy base with Zaptors; the tutorial counts as done.
class DestroyEnemyBase : public engine::Component {
protected:
    void Start() override { StartRoutine(PlayMission()); }

private:
    engine::Routine PlayMission();
    engine::Routine WaitForEnemyBaseDead();
};
