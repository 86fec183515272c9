/*
 * Keeps lists of turrets and their blocks by row and by team, and runs the recomputation of all
 * beams. Starting or stopping a turret edits the firing list and then, unless withheld, calls
 * Changed, which resets the firing turrets, lets each find its target and finally has each update
 * its display. The walks write the cells they pass back into beamGrid, which the beam queries
 * read.
 */
#include "arena/zaptor/ZaptorGrid.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/TeamsManager.h"
#include "arena/zaptor/Zaptor.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

template <class T>
void AddOnce(ZaptorGrid::List<T>& list, T& item) {
    const engine::Handle<T> handle(&item);
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

template <class T>
void RemoveIfThere(ZaptorGrid::List<T>& list, T& item) {
    std::erase(list, engine::Handle<T>(&item));
}

}  // namespace

void ZaptorGrid::Init() {
    Instance = this;
    const VolumesManager* volumes = VolumesManager::Instance.get();
    const int rows = volumes && !volumes->Volumes.empty() ? volumes->GetMegaVolume().Size.y : 0;
    firstLaneRow_ = rows > 0 ? volumes->GetMegaVolume().YMin() : 0;
    // Both lane arrays get the same length, because Lane checks a row against ZaptorBlocklanes
    // alone. Without volumes they are empty and every row is outside.
    Beamlanes.assign(static_cast<std::size_t>(rows), {});
    ZaptorBlocklanes.assign(static_cast<std::size_t>(rows), {});
    TeamsZaptors.clear();
    if (Refs::Ref)
        for (const auto& team : Refs::Ref->Teams().Teams) TeamsZaptors[team.first];
}

// With a lowest row of -3 and 7 rows, row 0 is lane 3, and row 4 would be lane 7, so it gives -1.
int ZaptorGrid::Lane(int row) const {
    const int lane = row - firstLaneRow_;
    return lane >= 0 && lane < static_cast<int>(ZaptorBlocklanes.size()) ? lane : -1;
}

void ZaptorGrid::ZaptorPlaced(Block& b) {
    if (const int lane = Lane(b.Position.y); lane >= 0) AddOnce(ZaptorBlocklanes[std::size_t(lane)], b);
    AddOnce(TeamsZaptors[b.TeamNum], b);
}

// Finds the lists by the block's present row and team, so both must still be what they were when
// it was placed.
void ZaptorGrid::ZaptorUnplaced(Block& b) {
    if (const int lane = Lane(b.Position.y); lane >= 0) RemoveIfThere(ZaptorBlocklanes[std::size_t(lane)], b);
    if (auto team = TeamsZaptors.find(b.TeamNum); team != TeamsZaptors.end()) RemoveIfThere(team->second, b);
}

void ZaptorGrid::ZaptOn(Zaptor& z, bool withholdchange) {
    // Joins the list before Changed runs, so that this recomputation already walks its beam.
    AddOnce(Zaptors, z);
    if (!withholdchange) Changed();
    if (const Block* block = z.GetBlock())
        if (const int lane = Lane(block->Position.y); lane >= 0) AddOnce(Beamlanes[std::size_t(lane)], z);
}

void ZaptorGrid::ZaptOff(Zaptor& z, bool withholdchange) {
    RemoveIfThere(Zaptors, z);
    if (!withholdchange) Changed();
    if (const Block* block = z.GetBlock())
        if (const int lane = Lane(block->Position.y); lane >= 0)
            RemoveIfThere(Beamlanes[std::size_t(lane)], z);
}

void ZaptorGrid::Changed() {
    beamGrid.Clear();
    std::erase(Zaptors, nullptr);  // a turret torn down without leaving
    // All turrets are cleared before any walk, because a duel settles both sides at once and a
    // later Clear would wipe the other side's result. For the same reason SetLren waits until all
    // walks have set their beam ends.
    for (const auto& z : Zaptors) z->Clear();
    for (const auto& z : Zaptors)
        if (Zaptor* live = z.get()) live->CalculateTarget();
    for (const auto& z : Zaptors)
        if (Zaptor* live = z.get()) live->SetLren();
}

Zaptor* ZaptorGrid::GetEnemyBeamHere(Coord cell, int playernum) const {
    if (const BeamCells::Turrets* turrets = beamGrid.Get(cell))
        for (const auto& z : *turrets)
            if (const Block* block = z ? z->GetBlock() : nullptr; block && block->PlayerNum != playernum)
                return z.get();
    return nullptr;
}

const ZaptorGrid::List<Zaptor>& ZaptorGrid::GetBeamlane(int row) const {
    static const List<Zaptor> none;
    const int lane = Lane(row);
    return lane >= 0 ? Beamlanes[std::size_t(lane)] : none;
}

const ZaptorGrid::List<Block>& ZaptorGrid::GetZaptorBlocklane(int row) const {
    static const List<Block> none;
    const int lane = Lane(row);
    return lane >= 0 ? ZaptorBlocklanes[std::size_t(lane)] : none;
}

// Looks the team up with find, so that asking about an unknown team adds no list for it.
const ZaptorGrid::List<Block>& ZaptorGrid::GetTeamsZaptors(int team) const {
    static const List<Block> none;
    const auto found = TeamsZaptors.find(team);
    return found != TeamsZaptors.end() ? found->second : none;
}
