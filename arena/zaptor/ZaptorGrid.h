#pragma once
// The arena's registry of Zaptor turrets and their beams. It keeps the firing turrets in the order
// they started and recomputes every beam from scratch whenever the solids grid changes or a turret
// starts or stops; the beam-cell map it fills tells computer players where beams run and whose
// they are. It also keeps, per map row, the firing turrets and the placed turret blocks standing in
// it, and per team the placed turret blocks.

#include <vector>

#include "arena/zaptor/BeamCells.h"
#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class Block;
class Zaptor;

class ZaptorGrid : public engine::Component {
public:
    template <class T>
    using List = std::vector<engine::Handle<T>>;

    // The current arena's grid, set by Init; reads null once that arena is gone, and while it is
    // null the grids of things ask for no recomputation.
    static inline engine::Handle<ZaptorGrid> Instance;

    List<Zaptor> Zaptors;  // the firing turrets in the order they started: the order of the walks
    BeamCells beamGrid;
    // One entry per row of the rectangle bounding the map's volumes, from its lowest row up.
    std::vector<List<Zaptor>> Beamlanes;        // the firing turrets whose block stands in the row
    std::vector<List<Block>> ZaptorBlocklanes;  // the placed turret blocks of the row
    engine::OrderedMap<int, List<Block>> TeamsZaptors;

    // Arena set-up, once the players, neutral teams, bases and zones are in place and before the
    // starting blocks: becomes the current grid and makes the row lanes and a list per known team.
    void Init();

    // A turret block was initialised or left the grids; each list holds it at most once.
    void ZaptorPlaced(Block& b);
    void ZaptorUnplaced(Block& b);
    // A turret starts or stops firing; unless withheld, every beam is recomputed.
    void ZaptOn(Zaptor& z, bool withholdchange);
    void ZaptOff(Zaptor& z, bool withholdchange);
    // Recomputes every beam: clears the beam-cell map and each firing turret's walk result, then
    // walks them in list order.
    void Changed();

    // From a beam walk: the turret's beam passes the cell.
    void AddBeamToGrid(Coord cell, Zaptor& z) { beamGrid.Add(cell, z); }
    // The turrets whose walks passed the cell, in walk order; null when none did.
    const BeamCells::Turrets* GetBeamsHere(Coord cell) const { return beamGrid.Get(cell); }
    bool IsAnyBeamHere(Coord cell) const { return beamGrid.Get(cell) != nullptr; }
    // The first of those whose owner is not playernum.
    Zaptor* GetEnemyBeamHere(Coord cell, int playernum) const;

    // A row's lanes; empty for a row outside the map's bounding rectangle.
    const List<Zaptor>& GetBeamlane(int row) const;
    const List<Block>& GetZaptorBlocklane(int row) const;
    // Empty for a team that has no turret blocks.
    const List<Block>& GetTeamsZaptors(int team) const;

private:
    // Index of the row in the lane arrays, or -1.
    int Lane(int row) const;

    int firstLaneRow_ = 0;
};
