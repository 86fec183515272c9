#pragma once
// Connects an own block to a grid that reaches a bank by building a wall on each square the
// connection tool names. Succeeds as soon as the block is connected (even with walls still
// queued); fails when the block is gone, when no connection can be made, and when the tool names
// no square to fill although the block is not connected (nothing would ever change).

#include <string>

#include "ai/AITask.h"
#include "core/Coord.h"

class EnergyGrid;

class AITaskConnect : public AITask {
public:
    Coord site;

    AITaskConnect(AIController& controller, AITask* parent, Coord site);
    // The square of the grid's first element.
    AITaskConnect(AIController& controller, AITask* parent, const EnergyGrid& grid);

    void Update() override;
    void Activate() override;
    void ChildDone(bool succeeded) override;
    std::string Describe() const override;

private:
    bool IsConnected() const;
};
