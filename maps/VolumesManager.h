#pragma once
// The playable area of the arena: the map's volumes as cell rectangles, in the order added. The
// rest of the game asks it whether a cell is playable and for the rectangle bounding them all.

#include <vector>

#include "core/CoordRect.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class VolumesManager : public engine::Component {
public:
    // The manager made last.
    inline static engine::Handle<VolumesManager> Instance;

    std::vector<CoordRect> Volumes;

    void AddVolume(const CoordRect& vol) { Volumes.push_back(vol); }
    // Inside at least one rectangle, both ends included; false when there are none.
    bool IsThisWithinMapVolumes(Coord cord) const;
    // The smallest rectangle covering every volume; CoordRect::Zero when there are none.
    CoordRect GetMegaVolume() const;

protected:
    void Awake() override { Instance = this; }
};
