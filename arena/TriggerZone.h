#pragma once
// A rectangle of the map with a purpose, read by the tutorial missions.

#include "core/CoordRect.h"
#include "engine/Component.h"
#include "maps/MapTriggerData.h"

class TriggerZone : public engine::Component {
public:
    MapTriggerData data;

    void Init(const MapTriggerData& dta);
    // Fits the object over the rectangle.
    void SetVisuals();
    void SetData(const MapTriggerData& dta) { data = dta; }
    CoordRect GetVolume() const { return data.Vol; }
};
