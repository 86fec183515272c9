#pragma once
// The game's own palette table and named colours, and the palette object's template made from
// them. Thirteen team palettes (blue and red are the two default players, 11 the neutral grey),
// a pale gold universal palette, and the single colours of the arena and the menus.

#include <string_view>

class playerColours;

struct DefaultPalettes {
    DefaultPalettes() = delete;

    static void Fill(playerColours& colours);
    // Registers (or replaces) the template of that name: an object with a filled playerColours.
    static void Register(std::string_view templateName = "Colours");
};
