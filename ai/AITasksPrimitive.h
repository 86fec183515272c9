#pragma once
// The leaves of a computer player's task tree. Each acts in its Update, every frame until it
// reports, through the player's direction input or the build cursor's action button only.

#include <string>

#include "ai/AITask.h"
#include "core/Coord.h"
#include "core/Things.h"

// Walks to a square, one search per step. Fails when the square is taken (unless it stops one
// short), when no path reaches it, after the player has stood still for more than 4 s, and after
// MaxSteps presses without arriving (a route that keeps changing never ends otherwise).
class AITaskMove : public AITask {
public:
    static constexpr int MaxSteps = 200;
    static constexpr float StallSeconds = 4.0f;

    Coord destination;
    bool StopOneShy;
    float timeTillMove = 0;

    AITaskMove(AIController& controller, AITask* parent, Coord destpos, bool stopOneShy);
    void Update() override;
    std::string Describe() const override;

private:
    void Move();
    int presses_ = 0;
};

// Turns to face a square. Fails after MaxPresses turns that did not end facing it, so a turn the
// scheme keeps refusing cannot hold the plan.
class AITaskTurn : public AITask {
public:
    static constexpr int MaxPresses = 3;

    Coord FaceThis;

    AITaskTurn(AIController& controller, AITask* parent, Coord facethis);
    void Update() override;
    std::string Describe() const override;

private:
    int presses_ = 0;
};

// Presses the action button once.
class AITaskAction : public AITask {
public:
    using AITask::AITask;
    void Update() override;
    std::string Describe() const override { return "Action"; }
};

// Buys or picks up with an empty hand: succeeds when the hand then holds a block.
class AITaskGetBlock : public AITask {
public:
    using AITask::AITask;
    void Update() override;
    std::string Describe() const override { return "GetBlock"; }
};

// Places the held block on the cursor square: succeeds when the hand is then empty.
class AITaskPlaceBlock : public AITask {
public:
    Coord site;

    AITaskPlaceBlock(AIController& controller, AITask* parent, Coord site);
    void Update() override;
    std::string Describe() const override;
};

// Waits until the base holds the price. Fails while short when the income is 0 or less, and after
// MaxWaitSeconds (an income too small for the price could hold it for minutes).
class AITaskWaitTillICanAffordThisBlock : public AITask {
public:
    static constexpr float MaxWaitSeconds = 60.0f;

    Things whattoget;

    AITaskWaitTillICanAffordThisBlock(AIController& controller, AITask* parent, Things whattoget);
    void Update() override;
    std::string Describe() const override;

private:
    float waited_ = 0;
};

class AITaskSucceed : public AITask {
public:
    using AITask::AITask;
    void Update() override { ImDone(true); }
    std::string Describe() const override { return "Succeed"; }
};

class AITaskFail : public AITask {
public:
    using AITask::AITask;
    void Update() override { ImDone(false); }
    std::string Describe() const override { return "Fail"; }
};

// "Name(x y)" for the report.
std::string DescribeAt(const char* name, Coord square);
// The kind's name ("Wall", "Pgen", ...).
const char* ThingName(Things ting);
