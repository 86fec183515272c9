/*
 * Copies a map trigger's data and fits the object over its rectangle.
 */
#include "arena/TriggerZone.h"

void TriggerZone::Init(const MapTriggerData& dta) {
    data = dta;
    SetVisuals();
}

void TriggerZone::SetVisuals() {
    data.Vol.SetTransFormToThis(transform());
}
