#pragma once
// The beam-cell map of one recomputation: for each cell that some beam walk passed, the turrets
// whose walks passed it, in walk order. Clearing empties only the lists in use and keeps them, so
// the recomputation that every character step causes allocates nothing once the map's cells have
// been walked.

#include <unordered_map>
#include <vector>

#include "core/Coord.h"
#include "engine/Handle.h"

class Zaptor;

class BeamCells {
public:
    using Turrets = std::vector<engine::Handle<Zaptor>>;

    void Clear();
    void Add(Coord cell, Zaptor& turret);
    // Null when no walk passed the cell.
    const Turrets* Get(Coord cell) const;
    bool Empty() const { return used_.empty(); }

private:
    std::unordered_map<Coord, Turrets> cells_;
    std::vector<Turrets*> used_;  // the non-empty lists
};
