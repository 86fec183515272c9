/*
 * Files turrets under the cells their beams pass, noting each list as it gains its first entry.
 */
#include "arena/zaptor/BeamCells.h"

#include "arena/zaptor/Zaptor.h"

void BeamCells::Clear() {
    for (Turrets* list : used_) list->clear();
    used_.clear();
}

void BeamCells::Add(Coord cell, Zaptor& turret) {
    Turrets& list = cells_[cell];
    // The pointer stays valid because unordered_map does not move its elements when it rehashes.
    if (list.empty()) used_.push_back(&list);
    list.emplace_back(&turret);
}

const BeamCells::Turrets* BeamCells::Get(Coord cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() || found->second.empty() ? nullptr : &found->second;
}
