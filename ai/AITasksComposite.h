#pragma once
// Tasks made of other tasks: their Activate queues children, and they report when the last child
// is done or when one fails.

#include <string>

#include "ai/AITask.h"
#include "core/Coord.h"
#include "core/Things.h"

class EnergyGrid;

// Walks to the shop square of the kind, faces the shop, waits for the price and buys.
class AITaskMoveAndBuy : public AITask {
public:
    Things tingtobuy;

    AITaskMoveAndBuy(AIController& controller, AITask* parent, Things tingtobuy);
    void Activate() override;
    std::string Describe() const override;
};

// Sells the held block at the nearest of the three shop squares.
class AITaskMoveAndSell : public AITask {
public:
    int minshopdist = 1024;
    Coord closeestShoppos{0, 0};

    using AITask::AITask;
    void Activate() override;
    std::string Describe() const override { return "MoveAndSell"; }

private:
    void TestShopPos(Coord shoppos);
};

class AITaskMoveAndPickup : public AITask {
public:
    Coord pos;

    AITaskMoveAndPickup(AIController& controller, AITask* parent, Coord pos);
    void Activate() override;
    std::string Describe() const override;
};

// Places the held block; with resitezaptor, moves an own turret the block now stands in front of.
class AITaskMoveAndPlace : public AITask {
public:
    Coord pos;
    bool resitezaptor;

    AITaskMoveAndPlace(AIController& controller, AITask* parent, Coord pos, bool resitezaptor);
    void Activate() override;
    std::string Describe() const override;
};

// Ends holding a block of the kind: sells another held kind first, then buys.
class AITaskAcquireThisBlock : public AITask {
public:
    Things whattoget;

    AITaskAcquireThisBlock(AIController& controller, AITask* parent, Things whattoget);
    void Activate() override;
    std::string Describe() const override;
};

// An own block of the kind on the square; a defence block is flagged so that its loss comes back.
class AITaskBuildThisBlockHere : public AITask {
public:
    Coord site;
    Things ting;
    bool defenseblock;

    AITaskBuildThisBlockHere(AIController& controller, AITask* parent, Coord site, Things ting, bool defenseblock);
    void Activate() override;
    void ImDone(bool succeeded) override;
    std::string Describe() const override;
};

class AITaskBuildAndConnectPgen : public AITask {
public:
    Coord site;

    AITaskBuildAndConnectPgen(AIController& controller, AITask* parent, Coord site);
    void Activate() override;
    std::string Describe() const override;
};

// Walks to the first free spot of its home column, trying the middle rows first.
class AITaskIdle : public AITask {
public:
    static constexpr int homespotsXcoordRight = 14;
    static constexpr int homespotsXcoordLeft = 2;
    static constexpr int homespotsYcoords[] = {5, 6, 4, 7, 3, 8, 2, 9, 1, 10, 0};

    using AITask::AITask;
    void Activate() override;
    std::string Describe() const override { return "Idle"; }
};

// A block was just placed: when it stands in front of an own turret, the turret (and the second
// block of a longer line) moves in front of it. Never fails its parent.
class AITaskReSiteZaptorIfIBlockedIt : public AITask {
public:
    Coord placedblokpos;

    AITaskReSiteZaptorIfIBlockedIt(AIController& controller, AITask* parent, Coord placedblokpos);
    void Activate() override;
    void ImDone(bool succeeded) override;
    std::string Describe() const override;
};

// A debugging task: walks between (8, 2) and (8, 8) for ever.
class AITaskTestPathfinding : public AITask {
public:
    AITaskTestPathfinding(AIController& controller, AITask* parent);
    void ImDone(bool succeeded) override;
    std::string Describe() const override { return "TestPathfinding"; }

private:
    void AddWalks();
};
