#pragma once
// The palette object: the table of player palettes, the universal palette and a few single
// colours, all set on its template ("Colours"). Looked up by palette number: 1001 the universal
// palette, -n entry n hue-turned half way round, anything else the entry itself.

#include <vector>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"

class playerColours : public engine::Component {
public:
    static constexpr int UniversalIndex = 1001;

    std::vector<ColourPalette> Players;
    ColourPalette Universal;
    engine::Color EmptyHoles;      // the receptacles' no-money flash, one end
    engine::Color NotEnoughMoney;  // its other end, and the bank's refusal glow
    engine::Color Damage;          // the income gauge while income is negative

    // A number beyond the table (either sign) gives a new all-zero palette and a warning.
    ColourPalette GetPalette(int index) const;
};
