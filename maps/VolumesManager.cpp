/*
 * Scans the rectangles in turn for a cell, and works out their common bounds afresh on each call.
 */
#include "maps/VolumesManager.h"

bool VolumesManager::IsThisWithinMapVolumes(Coord cord) const {
    for (const CoordRect& vol : Volumes) {
        if (vol.Contains(cord)) return true;
    }
    return false;
}

CoordRect VolumesManager::GetMegaVolume() const {
    return Volumes.empty() ? CoordRect::Zero : CoordRect::BoundsFromMany(Volumes);
}
