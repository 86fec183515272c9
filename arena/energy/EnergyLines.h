#pragma once
// The connection lines an energy element shows toward its connected neighbours: one connection
// line per direction, a pipe-body line per direction for pipes, and a centre circle at junctions.
// The grid switches them as connections come and go; how they are drawn is the lines' art.

#include <array>
#include <vector>

#include "core/Direction.h"
#include "core/Things.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;
class EnergyBlock;

class EnergyLines : public engine::Component {
public:
    // By direction index: Up 0, Right 1, Down 2, Left 3.
    std::array<bool, 4> Lines{};
    std::array<bool, 4> PipeLines{};
    bool CentreCircle = false;
    engine::Handle<EnergyBlock> Energon;  // may be empty

    // A pipe never loses a line this way (onoff false for a pipe does nothing).
    void Connect(Direction dir, bool onoff, int teamnum, Things whatami);
    void TurnAllOff();
    // Lines toward every direction the block's role may connect in (universal pipes).
    void ForceTurnOnConnectionLines(const Block& block);
    int HowManyConnections() const;
    // The directions whose connection line is off, in the order Up, Down, Left, Right.
    std::vector<Direction> GetNotConnected() const;

private:
    static int LineIndex(Direction dir);
    bool Shown(bool onoff) const;
    void ConnectBlockArt();
    void SetCentreCircle(Things whatami);
};
