/*
 * Builds a new palette by turning both colours equally, leaving the source unchanged.
 */
#include "core/services/ColourPalette.h"

#include "core/Tools.h"

ColourPalette ColourPalette::ReturnShifted(float amount) const {
    return {Tools::CycleAColour(BaseColour, amount), Tools::CycleAColour(HighLightColour, amount)};
}
