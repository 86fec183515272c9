#pragma once
// The palette object: the table of player palettes, the universal palette and the game's named
// single colours, all set on its template ("Colours"). Looked up by palette number: 1001 the
// universal palette, -n entry n hue-turned half way round (a new record each time), anything else
// the entry itself. Palettes handed out are never changed at run time.

#include <vector>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"

class playerColours : public engine::Component {
public:
    static constexpr int UniversalIndex = 1001;
    // Palettes with a fixed role: the two default player colours, the colour of effects for a
    // player number the arena does not know, the neutral team, and the menu's character icon.
    static constexpr int LocalDefault = 0;
    static constexpr int OpponentDefault = 1;
    static constexpr int UnknownPlayer = 10;
    static constexpr int Neutral = 11;
    static constexpr int MenuIcon = 12;
    // Numbers up to MenuIcon are used by code, so a table needs at least this many entries.
    static constexpr int MinimumPalettes = MenuIcon + 1;

    std::vector<ColourPalette> Players;
    ColourPalette Universal;
    engine::Color Grid;                  // the arena's floor grid
    engine::Color SidesHealthy;          // a side whose bases stand
    engine::Color SidesDead;             // a side whose bases are gone
    engine::Color EmptyHoles;            // the receptacles' no-money flash, one end
    engine::Color NotEnoughMoney;        // its other end, and the bank's refusal glow
    engine::Color Damage;                // the income gauge while income is negative
    engine::Color MenuUnhighlighted;     // menu text at rest
    engine::Color MenuHighlighted;       // its alpha: a highlighted menu row
    engine::Color MenuBoxUnhighlighted;  // its alpha: an unhighlighted row's box

    // A number beyond the table (either sign) gives a new all-zero palette and a warning.
    ColourPalette GetPalette(int index) const;
};
