#pragma once
// A playable-area rectangle of the map (list Volumes); base of the zone and trigger records.

#include "core/CoordRect.h"

struct MapVolumeData {
    CoordRect Vol = CoordRect::Zero;

    // Mirrors the rectangle in x; a zone of zero size, as a file may give it (a zone that is off
    // from the start), keeps its size.
    void MirrorX(int mirpos) { Vol.MirrorX(mirpos); }
};
