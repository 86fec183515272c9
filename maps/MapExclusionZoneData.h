#pragma once
// An exclusion zone of the map (list ExZones): a team's rectangle that other teams may not enter,
// growing (G > 0) or shrinking (G < 0) by G cells per side over GT seconds.

#include "maps/MapVolumeData.h"

struct MapExclusionZoneData : MapVolumeData {
    int T = 0;
    int G = 0;
    float GT = 0.0f;
};
