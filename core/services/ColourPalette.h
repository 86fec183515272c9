#pragma once
// A team or player tint: a darker base colour and a bright highlight. A new palette is all zero.

#include "engine/Mathf.h"

struct ColourPalette {
    engine::Color BaseColour;
    engine::Color HighLightColour;

    ColourPalette() = default;
    ColourPalette(engine::Color base, engine::Color highlight)
        : BaseColour(base), HighLightColour(highlight) {}

    // Both colours hue-cycled by the amount.
    ColourPalette ReturnShifted(float amount) const;

    friend bool operator==(const ColourPalette&, const ColourPalette&) = default;
};
