/*
 * Shows an element's connections as four bars, each with a connection line and a pipe body, and a
 * circle at the centre. Connect takes a request for one direction and either applies it at once
 * or, while held_ is set, keeps it as a bit for Release to show with the others. The enabled state
 * of the line renderers is the only record of what is connected. After lines are switched they are
 * counted, and the count drives the role's art and the circle.
 */
#include "arena/energy/EnergyLines.h"

#include <algorithm>
#include <utility>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace {

// The order of visiting, not the line index: these directions have indexes 0, 2, 3 and 1.
constexpr Direction LineOrder[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
// Turn of each line's bar (drawn from the centre toward local +y), by line index.
constexpr float LineTurn[] = {0, -90, 180, 90};
// Must follow the same order as LineTurn and LineIndex, since Build names, turns and stores each
// bar by one index.
const char* const LineNames[] = {"Up", "Right", "Down", "Left"};
// Pipe bodies lie under the connection lines, and both over the body of the element's own look.
constexpr int PipeLineOrder = 0, LineOrderOnTop = 1;

bool IsPipeKind(Things whatami) {
    return whatami == Things::PipeSegment || whatami == Things::MapPipeSegment;
}

// A line whose renderer is gone counts as off.
bool IsOn(const EnergyLines::Line& line) {
    const engine::MeshRenderer* renderer = line.get();
    return renderer && renderer->enabled();
}

engine::MeshRenderer* OffMesh(engine::GameObject& object, const char* mesh, int order) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->sortingOrder = order;
    renderer->SetEnabled(false);
    return renderer;
}

}  // namespace

void EnergyLines::Build(engine::GameObject& root) {
    auto* lines = root.AddComponent<EnergyLines>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* bar = engine::CreateGameObject(LineNames[i], &root.transform());
        bar->transform().SetLocalEulerAngles({0, 0, LineTurn[i]});
        // Both renderers sit on the same bar and so share its turn.
        lines->PipeLines[i] = OffMesh(*bar, "PipeLine", PipeLineOrder);
        lines->Lines[i] = OffMesh(*bar, "ConnectionLine", LineOrderOnTop);
    }
    engine::GameObject* circle = engine::CreateGameObject("CentreCircle", &root.transform());
    lines->CentreCircle = OffMesh(*circle, "ConnectionDot", LineOrderOnTop);
}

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

// The team of the role's block wins over teamnum, which matters only when there is no block. A
// team that is not listed gets the palette of colour 0.
ColourPalette EnergyLines::PaletteFor(int teamnum) const {
    if (!Refs::Ref) return {};
    const EnergyBlock* role = Energon.get();
    if (const Block* block = role ? role->GetBlock() : nullptr)
        return Refs::Ref->Teams().GetTeamColour(block->TeamNum);
    const auto& teams = Refs::Ref->Teams().Teams;
    const auto team = teams.find(teamnum);
    return Refs::Ref->GetPalette(team != teams.end() ? team->second.Color : 0);
}

void EnergyLines::Connect(Direction dir, bool onoff, int teamnum, Things whatami,
                          const std::optional<ColourPalette>& pal) {
    // A pipe's stubs stay lit when a neighbour leaves; TurnAllOff still darkens them.
    // MapPipeSegment is not exempt.
    if (whatami == Things::PipeSegment && !onoff) return;
    const unsigned bit = LineBit(dir);
    // Only on requests without a palette of their own wait. The team and kind of the latest one
    // are used for all held directions.
    if (held_ && onoff && !pal) {
        heldOn_ |= bit;
        heldTeam_ = teamnum;
        heldKind_ = whatami;
        return;
    }
    heldOn_ &= ~bit;  // a later ask wins
    if (onoff) {
        Show(bit, whatami, pal ? *pal : PaletteFor(teamnum));
        return;
    }
    // Needed even when switching off, as the circle may stay on for the remaining lines and is
    // coloured from it.
    const ColourPalette palette = pal ? *pal : PaletteFor(teamnum);
    const int index = LineIndex(dir);
    TurnOnOff(Lines[index], lineColours_[index], false, palette.HighLightColour);
    TurnOnOff(PipeLines[index], pipeLineColours_[index], false, palette.BaseColour);
    ShowConnectionCount(whatami, palette.HighLightColour);
}

void EnergyLines::Release() {
    held_ = false;
    // The exchange empties the held bits, so a second Release shows nothing. Several held
    // directions cost one palette lookup and one count.
    ShowAsked(std::exchange(heldOn_, 0u), heldTeam_, heldKind_);
}

void EnergyLines::ShowAsked(unsigned directions, int teamnum, Things whatami) {
    if (directions) Show(directions, whatami, PaletteFor(teamnum));
}

void EnergyLines::Show(unsigned directions, Things whatami, const ColourPalette& palette) {
    const bool hidden = Hidden();
    for (int index = 0; index < 4; ++index) {
        if (!(directions & (1u << index))) continue;
        // A hidden element still passes through here, which switches the line off and keeps it out
        // of the count.
        TurnOnOff(Lines[index], lineColours_[index], !hidden, palette.HighLightColour);
        TurnOnOff(PipeLines[index], pipeLineColours_[index], IsPipeKind(whatami) && !hidden,
                  palette.BaseColour);
    }
    ShowConnectionCount(whatami, palette.HighLightColour);
}

bool EnergyLines::Hidden() const {
    const EnergyBlock* role = Energon.get();
    return role && role->NoConnectionLines;
}

void EnergyLines::TurnOnOff(const Line& line, std::optional<engine::Color>& given, bool shown,
                            const engine::Color& col) {
    engine::MeshRenderer* renderer = line.get();
    if (!renderer) return;
    // Coloured only when shown, so a line that is off keeps its old colour until it is next lit.
    if (shown) Colour(*renderer, given, col);
    renderer->SetEnabled(shown);
}

// Only these lines set their renderers' colour, so the colour last given is the material's.
void EnergyLines::Colour(engine::MeshRenderer& renderer, std::optional<engine::Color>& given,
                         const engine::Color& col) {
    // An empty given differs from every colour, so the first call always sets the material.
    if (given == col) return;
    renderer.material.SetColor("_Color0", col);
    given = col;
}

void EnergyLines::TurnAllOff() {
    // Drops held requests, or a later Release would light them again.
    heldOn_ = 0;
    for (const auto* group : {&Lines, &PipeLines})
        for (const Line& line : *group)
            if (engine::MeshRenderer* renderer = line.get()) renderer->SetEnabled(false);
    // Comes after the lines are off, so that the count passed to the role is 0.
    ConnectBlockArt(HowManyConnections());
    // Switched off directly because SetCentreCircle leaves the circle alone for some kinds.
    if (engine::MeshRenderer* circle = CentreCircle.get()) circle->SetEnabled(false);
}

// Lights every direction the role does not refuse, whether or not a neighbour is there; refused
// directions are left as they are. Without a role all four are lit.
void EnergyLines::ForceTurnOnConnectionLines(const Block& block) {
    const EnergyBlock* role = block.Energon.get();
    for (Direction dir : LineOrder)
        if (!role || role->ShouldIConnectInThisDirection(dir))
            Connect(dir, true, block.TeamNum, block.WhatAmI);
}

int EnergyLines::HowManyConnections() const {
    return static_cast<int>(std::count_if(Lines.begin(), Lines.end(), IsOn));
}

// Requests still held count as not connected, since their renderers are not on yet.
std::vector<Direction> EnergyLines::GetNotConnected() const {
    std::vector<Direction> off;
    for (Direction dir : LineOrder)
        if (!IsOn(Lines[LineIndex(dir)])) off.push_back(dir);
    return off;
}

// Call this after the renderers are switched, because the count is read from them.
void EnergyLines::ShowConnectionCount(Things whatami, const engine::Color& col) {
    const int connections = HowManyConnections();
    ConnectBlockArt(connections);
    SetCentreCircle(whatami, col, connections);
}

void EnergyLines::ConnectBlockArt(int connections) {
    if (EnergyBlock* role = Energon.get()) role->Connect(connections);
}

// Pipes show the circle at junctions of three or four, wall-kind elements with any line; other
// kinds leave it as it is.
void EnergyLines::SetCentreCircle(Things whatami, const engine::Color& col, int connections) {
    engine::MeshRenderer* circle = CentreCircle.get();
    if (!circle) return;
    int threshold;
    if (IsPipeKind(whatami))
        threshold = 2;
    else if (whatami == Things::Wall)
        threshold = 0;
    else
        return;
    // A pipe with two lines gives 2 > 2 and no circle, with three 3 > 2 and a circle; a wall needs
    // only one line.
    const bool shown = connections > threshold;
    if (shown) Colour(*circle, circleColour_, col);
    circle->SetEnabled(shown);
}
