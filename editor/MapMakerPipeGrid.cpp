/*
 * Finds the pipe or base team registered for a cell, answering null when there is no grid or no
 * entry.
 */
#include "editor/MapMakerPipeGrid.h"

#include "editor/MapMakerSegmentPipe.h"

MapMakerSegmentPipe* MapMakerPipeGrid::PipeAt(Coord cell) {
    if (!Instance) return nullptr;
    const auto found = Instance->Pipes.find(cell);
    return found == Instance->Pipes.end() ? nullptr : found->second.get();
}

const int* MapMakerPipeGrid::BaseTeamAt(Coord cell) {
    if (!Instance) return nullptr;
    const auto found = Instance->Bases.find(cell);
    // Points into the map, so it holds only while the entry stays.
    return found == Instance->Bases.end() ? nullptr : &found->second;
}
