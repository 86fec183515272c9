/*
 * Links pipe segments to matching neighbours and bases, and updates their arms as pipes are
 * placed, moved, given another team or removed. Links between pipes have two sides:
 * SetupPipeConnections enters the pipe in the grid, switches on its own arms and has matching
 * neighbours switch on theirs, while DestroySteps removes the entry and has the neighbours drop
 * theirs. Both work from the root's current cell, so unlinking must come before a move and linking
 * after it. The arms_ array holds the state, and the visible lines are redrawn from it.
 */
#include "editor/MapMakerSegmentPipe.h"

#include "arena/energy/EnergyLines.h"
#include "core/DirectionTools.h"
#include "editor/EditorTeams.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/MapMakerPipeGrid.h"
#include "editor/NumKeysForTeam.h"
#include "engine/GameObject.h"
#include "maps/MapData.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace {

constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// The direction from a cell toward a neighbour.
std::optional<Direction> Toward(Coord from, Coord to) {
    // Up is toward larger y: from (3, 4) to (3, 5) the step is (0, 1). A cell that is not directly
    // beside the first, or is the same cell, gives no direction.
    const Coord step = to - from;
    if (step == Coord(0, 1)) return Direction::Up;
    if (step == Coord(0, -1)) return Direction::Down;
    if (step == Coord(-1, 0)) return Direction::Left;
    if (step == Coord(1, 0)) return Direction::Right;
    return std::nullopt;
}

}  // namespace

bool MapMakerSegmentPipe::CheckSameTeam(int team1, int team2) {
    if (team1 == team2 || EditorTeams::IsUniversal(team1) || EditorTeams::IsUniversal(team2)) return true;
    return EditorTeams::IsNeutral(team1) && EditorTeams::IsNeutral(team2);
}

void MapMakerSegmentPipe::StartUp() {
    MapMakerElement::StartUp();
    // The arms are shown as they stand and the team is not assigned anew. A copy of a pipe read
    // from a record also comes this way, since CopyFrom carries the flag over.
    if (SetupAlready) {
        ShowArms();
        return;
    }
    Team = NumKeysForTeam::setTeamNum(ImACopy, Team);
    SetupPipeConnections();
}

void MapMakerSegmentPipe::SetupPipeConnections() {
    // Arms are worked out afresh from the neighbours, so those switched on by hand are lost here.
    AllArmsOff();
    MapMakerPipeGrid* grid = MapMakerPipeGrid::Instance.get();
    const Coord own = Cell();
    if (grid) {
        // Replaces the entry of any other pipe in the same cell; DestroySteps allows for that.
        grid->Pipes[own] = this;
        for (Coord next : own.VonNeumann()) {
            const std::optional<Direction> dir = Toward(own, next);
            if (const int* baseTeam = MapMakerPipeGrid::BaseTeamAt(next); baseTeam && CheckSameTeam(Team, *baseTeam))
                SetArm(*dir, true);
            if (MapMakerSegmentPipe* pipe = MapMakerPipeGrid::PipeAt(next); pipe && pipe != this && CheckSameTeam(pipe->Team, Team)) {
                SetArm(*dir, true);
                // The neighbour opens the arm that faces this one: a pipe at (2, 0) beside one at
                // (3, 0) switches on Right, and the other switches on Left.
                pipe->YouConnectToMe(own, Team);
            }
        }
    }
    SetNonePipe();
}

// A team that does not match closes the arm toward that cell instead of leaving it as it was.
void MapMakerSegmentPipe::YouConnectToMe(Coord me, int team) {
    if (!CheckSameTeam(team, Team)) {
        YouDontConnectToMe(me);
        return;
    }
    if (const std::optional<Direction> dir = Toward(Cell(), me)) SetArm(*dir, true);
    SetNonePipe();
}

void MapMakerSegmentPipe::YouDontConnectToMe(Coord me) {
    if (const std::optional<Direction> dir = Toward(Cell(), me)) SetArm(*dir, false);
    SetNonePipe();
}

void MapMakerSegmentPipe::DestroySteps() {
    MapMakerPipeGrid* grid = MapMakerPipeGrid::Instance.get();
    if (!grid) return;
    const Coord own = Cell();
    // Another pipe may have taken over this cell's entry, so it is erased only if it still points
    // here.
    if (const auto found = grid->Pipes.find(own); found != grid->Pipes.end() && found->second.get() == this)
        grid->Pipes.erase(found);
    for (Coord next : own.VonNeumann())
        if (MapMakerSegmentPipe* pipe = MapMakerPipeGrid::PipeAt(next); pipe && pipe != this) pipe->YouDontConnectToMe(own);
}

void MapMakerSegmentPipe::SetNonePipe() {
    if (engine::SpriteRenderer* marker = NonePipe.get()) {
        marker->gameObject()->SetActive(HowManyConnections() == 0);
        marker->color = MapMakerBase::GetFakeTeamColorPalette(Team).BaseColour;
    }
}

void MapMakerSegmentPipe::BeginMovementOthers() {
    MapMakerElement::BeginMovementOthers();
    // The root has not moved yet, so Cell still gives the place the neighbours are linked to.
    // After the move their arms could no longer be found from here.
    DestroySteps();
    AllArmsOff();
    SetNonePipe();
}

void MapMakerSegmentPipe::EndMovementOthers() {
    // By now all the dragged roots are in place. When two pipes were moved together, the one
    // handled first may not find the other in the grid, but the second finds the first and links
    // both sides.
    SetupPipeConnections();
}

void MapMakerSegmentPipe::TeamSet(int n) {
    Team = n;
    // Neighbours drop their arms whatever their team, and only those that match the new team are
    // linked again.
    DestroySteps();
    AllArmsOff();
    SetupPipeConnections();
}

void MapMakerSegmentPipe::ConnectChanged(int value, Direction dir) {
    // Changes this pipe's arm alone; the neighbour's facing arm stays as it is.
    SetArm(dir, value == 1);
    SetNonePipe();
}

void MapMakerSegmentPipe::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    engine::Handle<MapMakerSegmentPipe> self(this);
    // Wraps a member function in a callback that does nothing once the pipe is gone.
    const auto call = [self](void (MapMakerSegmentPipe::*handler)(int)) {
        return [self, handler](int value) {
            if (MapMakerSegmentPipe* me = self.get()) (me->*handler)(value);
        };
    };
    MapMakerElementInfoBox::AddIntChanger("Team", Team, -1, call(&MapMakerSegmentPipe::TeamSet));
    MapMakerElementInfoBox::AddBoolChanger("Up", ArmOn(Direction::Up), call(&MapMakerSegmentPipe::UpConnectChanged));
    MapMakerElementInfoBox::AddBoolChanger("Down", ArmOn(Direction::Down), call(&MapMakerSegmentPipe::DownConnectChanged));
    MapMakerElementInfoBox::AddBoolChanger("Left", ArmOn(Direction::Left), call(&MapMakerSegmentPipe::LeftConnectChanged));
    MapMakerElementInfoBox::AddBoolChanger("Right", ArmOn(Direction::Right), call(&MapMakerSegmentPipe::RightConnectChanged));
}

void MapMakerSegmentPipe::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    const auto& pipe = static_cast<const MapMakerSegmentPipe&>(source);
    Team = pipe.Team;
    SetupAlready = pipe.SetupAlready;
    arms_ = pipe.arms_;
}

void MapMakerSegmentPipe::Describe(engine::Json& out) const {
    out["team"] = Team;
    // Going through the record type gives the report the same form of closed directions as the
    // saved map.
    MapPipeSegmentData data;
    data.SetDontConnections(GetNotConnected());
    out["dcon"] = data.Dcon;
}

int MapMakerSegmentPipe::HowManyConnections() const {
    return static_cast<int>(std::count(arms_.begin(), arms_.end(), true));
}

std::vector<Direction> MapMakerSegmentPipe::GetNotConnected() const {
    std::vector<Direction> off;
    for (Direction dir : kDirections)
        if (!ArmOn(dir)) off.push_back(dir);
    return off;
}

MapPipeSegmentData MapMakerSegmentPipe::GetData(Coord offset) const {
    MapPipeSegmentData data;
    data.T = MapData::MapEditorTeamNumsToActualTeamNums(Team);
    data.Pos = Cell() + offset;
    data.SetDontConnections(GetNotConnected());
    return data;
}

void MapMakerSegmentPipe::Deserialise(const MapPipeSegmentData& data) {
    Team = data.T;
    Root().SetPosition(data.Pos.ToVec3(0));
    // The record lists the closed arms, so all start on and the listed ones are switched off: a
    // record naming only Left leaves three on.
    arms_ = {true, true, true, true};
    for (Direction dir : data.GetDontConnections()) arms_[std::size_t(dir)] = false;
    // Makes StartUp keep these arms instead of working them out from the neighbours.
    SetupAlready = true;
    ShowArms();
}

void MapMakerSegmentPipe::SetArm(Direction dir, bool on) {
    // The direction's number is the index, so it must lie from 0 to 3.
    arms_[std::size_t(dir)] = on;
    ShowArms();
}

void MapMakerSegmentPipe::AllArmsOff() {
    arms_ = {};
    ShowArms();
}

void MapMakerSegmentPipe::ShowArms() {
    EnergyLines* lines = Lines.get();
    if (!lines) return;
    // The lines are cleared before the open arms are drawn, so arms closed since the last call
    // disappear. Colours come from Team, which must be set before this runs.
    lines->TurnAllOff();
    const ColourPalette palette = MapMakerBase::GetFakeTeamColorPalette(Team);
    for (Direction dir : kDirections)
        if (ArmOn(dir)) lines->Connect(dir, true, Team, Things::MapPipeSegment, palette);
    SetNonePipe();
}
