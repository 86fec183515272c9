#pragma once
// A trigger area of the map (list Triggers), read by the tutorial missions.

#include "maps/MapVolumeData.h"

struct MapTriggerData : MapVolumeData {
    int P = 0;  // a TriggerZonePurpose value
};
