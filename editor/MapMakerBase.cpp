/*
 * Runs a base in the editor by rebuilding its live object whenever its data changes. DataChanged
 * is the centre: it unlinks the old base from the pipe grid, replaces it, sets the new one up and
 * links it again. Info box edits, StartUp and Deserialise all lead there, while a move only
 * unlinks at the start and links again at the end. GetData and Deserialise convert to and from the
 * saved form.
 */
#include "editor/MapMakerBase.h"

#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/Tools.h"
#include "editor/EditorLook.h"
#include "editor/EditorTeams.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/MapMakerPipeGrid.h"
#include "editor/MapMakerSegmentPipe.h"
#include "engine/GameObject.h"
#include "maps/MapData.h"
#include "engine/Transform.h"
#include "engine/World.h"

// Neutral and universal are tested first because their palettes are not picked by the repeating
// team colours. Without Refs::Ref the result is an empty palette.
ColourPalette MapMakerBase::GetFakeTeamColorPalette(int teamnum) {
    if (!Refs::Ref) return {};
    if (EditorTeams::IsNeutral(teamnum)) return Refs::Ref->GetPalette(playerColours::Neutral);
    if (EditorTeams::IsUniversal(teamnum)) return Refs::Ref->GetPalette(playerColours::UniversalIndex);
    return Refs::Ref->GetPalette(GetFakeTeamColor(teamnum));
}

int MapMakerBase::GetFakeTeamColor(int teamnum) {
    return FakeTeamColours::GetFakeTeamColor(teamnum, Refs::Ref ? Refs::Ref->PlayerPaletteCount() : 0);
}

void MapMakerBase::StartUp() {
    MapMakerElement::StartUp();
    // A base whose team came from loaded data keeps it. Otherwise the team is picked from those
    // the other bases leave free, with this base left out so that its own default does not count
    // as taken.
    if (!TeamAlreadySet) {
        std::vector<int> used;
        for (const MapMakerBase* other : AllOf<MapMakerBase>())
            if (other != this) used.push_back(other->Team);
        Team = EditorTeams::SmallestFree(used);
    }
    DataChanged();
}

// The table is indexed by the numeric value of Facing, so its rows must stay in the order of the
// Direction enum. The offset is local, so it follows the root when the base moves.
void MapMakerBase::RotateCollider() {
    static constexpr engine::Vector3 kBehind[] = {{0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}};
    gameObject()->transform().SetLocalPosition(kBehind[static_cast<int>(Facing)]);
}

// The collider is turned before the null check, so it follows Facing even when no live base could
// be made.
void MapMakerBase::SetupActualBase() {
    RotateCollider();
    Infrastructure* base = ActualBase.get();
    if (!base) return;
    base->Init(GetData(0, {0, 0}, Constants::XMirrorPos));
    // The colour comes from the editor's Team, not from the converted team number that GetData
    // puts in the data.
    base->Initialise(GetFakeTeamColorPalette(Team), true);
}

// Read from the live base's blocks, so the answer is where they stand now: empty without a base,
// and different once the base has moved or turned.
std::vector<Coord> MapMakerBase::ConnectionCells() const {
    std::vector<Coord> cells;
    if (const Infrastructure* base = ActualBase.get())
        for (const auto& handle : base->EnergyConnectionBlocks)
            if (const Block* block = handle.get()) cells.emplace_back(block->transform().position());
    return cells;
}

// Enters each connection cell in the grid and tells the pipes on its four sides. For a cell at (5,
// 3) those are the pipes at (4, 3), (6, 3), (5, 2) and (5, 4).
void MapMakerBase::SetupPipeConnections() {
    MapMakerPipeGrid* grid = MapMakerPipeGrid::Instance.get();
    if (!grid) return;
    for (Coord cell : ConnectionCells()) {
        grid->Bases[cell] = Team;
        for (Coord next : cell.VonNeumann())
            if (MapMakerSegmentPipe* pipe = MapMakerPipeGrid::PipeAt(next)) pipe->YouConnectToMe(cell, Team);
    }
}

// Undoes SetupPipeConnections, and must run while the live base still stands where it was linked;
// afterwards ConnectionCells would name other cells and the old entries would stay in the grid.
void MapMakerBase::DestroySteps() {
    MapMakerPipeGrid* grid = MapMakerPipeGrid::Instance.get();
    if (!grid) return;
    for (Coord cell : ConnectionCells()) {
        grid->Bases.erase(cell);
        for (Coord next : cell.VonNeumann())
            if (MapMakerSegmentPipe* pipe = MapMakerPipeGrid::PipeAt(next)) pipe->YouDontConnectToMe(cell);
    }
}

// The order matters: the links are removed while the old base can still name its cells, and the
// new ones are made only after Init has set up the new base. On the first call there is no base,
// so the first two steps do nothing.
void MapMakerBase::DataChanged() {
    DestroySteps();
    if (Infrastructure* old = ActualBase.get()) engine::Destroy(old->gameObject());
    engine::GameObject* live = EditorLook::LiveObject(EditorLook::Names().BaseCore, Root());
    ActualBase = live ? live->GetComponent<Infrastructure>() : nullptr;
    SetupActualBase();
    SetupPipeConnections();
}

// Unlinks at the start of the move, while the connection cells are still the old ones.
void MapMakerBase::BeginMovementOthers() {
    MapMakerElement::BeginMovementOthers();
    DestroySteps();
}

void MapMakerBase::EndMovementOthers() {
    SetupPipeConnections();
}

// An unchanged value returns early, which spares destroying and rebuilding the live base.
void MapMakerBase::TeamNumChanged(int n) {
    if (n == Team) return;
    Team = n;
    DataChanged();
}

// The range is checked before the cast, since Facing is later used as an index in RotateCollider.
void MapMakerBase::FacingChanged(int f) {
    if (!IsValidDirection(f) || static_cast<Direction>(f) == Facing) return;
    Facing = static_cast<Direction>(f);
    DataChanged();
}

void MapMakerBase::EnergyChanged(int e) {
    if (e == StartingEnergy) return;
    StartingEnergy = e;
    DataChanged();
}

void MapMakerBase::PopulateInfoBox() {
    OpenInfoBoxAndSetName();
    // The callbacks hold a handle, so a changer used after the base is deleted does nothing.
    engine::Handle<MapMakerBase> self(this);
    MapMakerElementInfoBox::AddIntChanger("Team", Team, -1, [self](int n) {
        if (MapMakerBase* me = self.get()) me->TeamNumChanged(n);
    });
    MapMakerElementInfoBox::AddEnumChanger("Facing", static_cast<int>(Facing), [self](int f) {
        if (MapMakerBase* me = self.get()) me->FacingChanged(f);
    }, Tools::EnumToStringArray<Direction>());
    MapMakerElementInfoBox::AddIntChanger("Energy", StartingEnergy, 0, [self](int e) {
        if (MapMakerBase* me = self.get()) me->EnergyChanged(e);
    }, Constants::MaxEnergyBankAmount);
}

// The cast is unchecked: the source must be a MapMakerBase. TeamAlreadySet is copied too, so
// StartUp treats the copy's team as it would the source's.
void MapMakerBase::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    const auto& base = static_cast<const MapMakerBase&>(source);
    Team = base.Team;
    Facing = base.Facing;
    StartingEnergy = base.StartingEnergy;
    TeamAlreadySet = base.TeamAlreadySet;
}

void MapMakerBase::Describe(engine::Json& out) const {
    out["team"] = Team;
    out["facing"] = static_cast<int>(Facing);
    out["energy"] = StartingEnergy;
}

// The side is judged from the cell before the offset is added, and the middle column counts as
// left: with XmidPoint 8, x = 8 is Left and x = 9 is Right.
MapBase MapMakerBase::GetData(int basenum, Coord offset, int XmidPoint) const {
    MapBase data;
    const Coord cell = Cell();
    data.Wall = cell + offset;
    data.Face = Facing;
    data.LR = cell.x > XmidPoint ? LeftRight::Right : LeftRight::Left;
    data.T = MapData::MapEditorTeamNumsToActualTeamNums(Team);
    data.O = basenum;
    data.NE = StartingEnergy;
    return data;
}

void MapMakerBase::Deserialise(const MapBase& data) {
    Team = data.T;
    Facing = data.Face;
    // Stops StartUp from replacing the loaded team with a free one.
    TeamAlreadySet = true;
    Root().SetPosition(data.Wall.ToVec3(0));
    StartingEnergy = data.NE;
    // Comes last, so the live base is built from the loaded values at the loaded position.
    DataChanged();
}
