#include "arena/energy/EnergyLines.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"

namespace {

constexpr Direction LineOrder[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

bool IsPipeKind(Things whatami) {
    return whatami == Things::PipeSegment || whatami == Things::MapPipeSegment;
}

}  // namespace

int EnergyLines::LineIndex(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return 1;
        case Direction::Down:
            return 2;
        case Direction::Left:
            return 3;
        default:
            return 0;
    }
}

bool EnergyLines::Shown(bool onoff) const {
    const EnergyBlock* role = Energon.get();
    return onoff && !(role && role->NoConnectionLines);
}

void EnergyLines::Connect(Direction dir, bool onoff, int teamnum, Things whatami) {
    (void)teamnum;  // the lines' colours come from the team; the art reads them
    if (whatami == Things::PipeSegment && !onoff) return;
    const int index = LineIndex(dir);
    Lines[index] = Shown(onoff);
    PipeLines[index] = Shown(onoff && IsPipeKind(whatami));
    ConnectBlockArt();
    SetCentreCircle(whatami);
}

void EnergyLines::TurnAllOff() {
    Lines.fill(false);
    PipeLines.fill(false);
    ConnectBlockArt();
    CentreCircle = false;
}

void EnergyLines::ForceTurnOnConnectionLines(const Block& block) {
    const EnergyBlock* role = block.Energon.get();
    for (Direction dir : LineOrder)
        if (!role || role->ShouldIConnectInThisDirection(dir))
            Connect(dir, true, block.TeamNum, block.WhatAmI);
}

int EnergyLines::HowManyConnections() const {
    return static_cast<int>(std::count(Lines.begin(), Lines.end(), true));
}

std::vector<Direction> EnergyLines::GetNotConnected() const {
    std::vector<Direction> off;
    for (Direction dir : LineOrder)
        if (!Lines[LineIndex(dir)]) off.push_back(dir);
    return off;
}

void EnergyLines::ConnectBlockArt() {
    if (EnergyBlock* role = Energon.get()) role->Connect(HowManyConnections());
}

// Pipes show the circle at junctions of three or four, wall-kind elements with any line; other
// kinds leave it as it is.
void EnergyLines::SetCentreCircle(Things whatami) {
    int threshold;
    if (IsPipeKind(whatami))
        threshold = 2;
    else if (whatami == Things::Wall)
        threshold = 0;
    else
        return;
    CentreCircle = HowManyConnections() > threshold;
}
